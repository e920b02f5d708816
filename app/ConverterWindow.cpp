#include "ConverterWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringList>
#include <QWheelEvent>

#include <algorithm>
#include <exception>

#include "DesignFonts.h"
#include "EditorSetup.h"
#include "ModuleFiles.h"
#include "StatusText.h"
#include "pelmora/Pelmora.h"

namespace {

constexpr const char* kCaption = "Pelmora Converter " PELMORA_VERSION;

// The design's heights of the upper and the lower editor's panels.
constexpr int kSourcePanelHeight = 321;
constexpr int kOutputPanelHeight = 347;
// The smallest window keeps the button whole and this many lines of each
// editor in view.
constexpr int kMinimumVisibleLines = 5;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumZoom = -10;
constexpr int kMaximumZoom = 20;

// The editor's text as lines; pasted text may end its lines in any style.
std::vector<std::string> editorLines(const QsciScintilla& editor) {
  static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
  std::vector<std::string> lstLines;
  for (const QString& line : editor.text().split(kLineEnd))
    lstLines.push_back(line.toStdString());
  return lstLines;
}

QString joinLines(const std::vector<std::string>& lstLines) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(lstLines.size()));
  for (const std::string& line : lstLines) lines.append(QString::fromStdString(line));
  return lines.join(QLatin1Char('\n'));
}

void setUpPanel(QFrame& panel, const char* sName, QVBoxLayout& layout, QWidget& editor) {
  panel.setObjectName(sName);
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel.setLineWidth(1);
  // The frame is outside the contents rectangle, so the editor fills the
  // panel inside its 1-pixel border.
  layout.setContentsMargins(0, 0, 0, 0);
  layout.addWidget(&editor);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      m_oClientArea(this),
      m_oClientLayout(&m_oClientArea),
      m_oButtonPanel(&m_oClientArea),
      m_oSplitter(Qt::Vertical, &m_oClientArea),
      m_oSourcePanel(&m_oSplitter),
      m_oSourceLayout(&m_oSourcePanel),
      m_oSourceEditor(&m_oSourcePanel),
      m_oOutputPanel(&m_oSplitter),
      m_oOutputLayout(&m_oOutputPanel),
      m_oOutputEditor(&m_oOutputPanel),
      m_oErrorMarks(m_oSourceEditor),
      m_oNoteMarks(m_oOutputEditor),
      m_oFindBar(&m_oClientArea),
      m_oConversionStatus(this),
      m_oCursorStatus(this),
      m_oConvertShortcut(this),
      m_oErrorDisplay([this](const QString& sTitle, const QString& sText) {
        makeErrorBox(this, sTitle, sText)->exec();
      }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(kCaption));
  setFont(windowFont());
  QPalette buttonFace = palette();
  buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
  setPalette(buttonFace);
  setAutoFillBackground(true);

  setUpClientArea();
  setUpEditors();
  setUpMenus();
  setUpStatusBar();

  setTabOrder(&m_oSourceEditor, &m_oOutputEditor);
  setTabOrder(&m_oOutputEditor, &m_oButtonPanel.button());
  m_oSourceEditor.setFocus();

  connect(&m_oButtonPanel.button(), &QPushButton::clicked, this, &TForm1::Button1Click);
  m_oConvertShortcut.setKeys({QKeySequence(Qt::CTRL | Qt::Key_Return),
                              QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  connect(&m_oConvertShortcut, &QShortcut::activated, this, &TForm1::Button1Click);

  setAcceptDrops(true);
  restoreSettings();
}

void TForm1::setErrorDisplay(TErrorDisplay display) { m_oErrorDisplay = std::move(display); }

void TForm1::setUpClientArea() {
  // The button panel keeps its height; the splitter between the editors
  // starts at the design's heights, and the lower editor takes what the
  // window gains or loses.
  m_oClientLayout.setContentsMargins(0, 0, 0, 0);
  m_oClientLayout.setSpacing(0);
  m_oClientLayout.addWidget(&m_oButtonPanel);
  m_oClientLayout.addWidget(&m_oSplitter, 1);
  m_oClientLayout.addWidget(&m_oFindBar);
  m_oClientArea.setMinimumWidth(kMinimumWidth);
  setCentralWidget(&m_oClientArea);

  m_oSplitter.setObjectName(QStringLiteral("Splitter"));
  // A handle narrower than 5 pixels takes no room of its own: Qt lays it over
  // the panels' adjoining borders, so the panels keep the design's heights.
  m_oSplitter.setHandleWidth(0);
  m_oSplitter.setChildrenCollapsible(false);
  m_oSplitter.addWidget(&m_oSourcePanel);
  m_oSplitter.addWidget(&m_oOutputPanel);
  m_oSplitter.setStretchFactor(0, 0);
  m_oSplitter.setStretchFactor(1, 1);
  m_oSplitter.setSizes({kSourcePanelHeight, kOutputPanelHeight});
}

void TForm1::setUpEditors() {
  setUpEditor(m_oSourceEditor, m_oSourceLexer, "SynEditVisualBasic", QStringLiteral("VisualBasic"));
  setUpPanel(m_oSourcePanel, "Panel1", m_oSourceLayout, m_oSourceEditor);
  setUpEditor(m_oOutputEditor, m_oOutputLexer, "SynEditJavaScript", QStringLiteral("JavaScript"));
  setUpPanel(m_oOutputPanel, "Panel2", m_oOutputLayout, m_oOutputEditor);

  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor}) {
    // Focus, and on the viewport the wheel and drops.
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
    connect(editor, &QsciScintillaBase::SCN_ZOOM, this, [this, editor] { followZoomOf(*editor); });
    connect(editor, &QsciScintilla::cursorPositionChanged, this, [this, editor] {
      if (editor == m_pActiveEditor) showCursorPosition();
    });
  }
  setMinimumEditorHeights();
}

void TForm1::setMinimumEditorHeights() {
  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor}) {
    const int scrollBar = editor->horizontalScrollBar()->sizeHint().height();
    editor->parentWidget()->setMinimumHeight(2 + kMinimumVisibleLines * lineHeight(*editor) + scrollBar);
  }
}

void TForm1::setUpStatusBar() {
  m_oConversionStatus.setObjectName(QStringLiteral("ConversionStatus"));
  m_oCursorStatus.setObjectName(QStringLiteral("CursorStatus"));
  // The summary may be cut at a narrow width; it must not widen the window.
  m_oConversionStatus.setMinimumWidth(0);
  m_oConversionStatus.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(&m_oConversionStatus, 1);
  // A gap, so that a summary cut short does not run into the position.
  m_oCursorStatus.setContentsMargins(12, 0, 0, 0);
  statusBar()->addPermanentWidget(&m_oCursorStatus);
  showCursorPosition();
}

void TForm1::restoreSettings() {
  const QByteArray geometry = m_oSettings.geometry();
  if (geometry.isEmpty() || !restoreGeometry(geometry)) {
    // The first start: the client area as designed, at the top-left corner
    // of the screen, with the menu bar above it and the status bar below.
    resize(kDesignSize.width(), kDesignSize.height() + menuBar()->sizeHint().height() +
                                    statusBar()->sizeHint().height());
    move(0, 0);
  }
  const QByteArray splitter = m_oSettings.splitterState();
  if (!splitter.isEmpty()) m_oSplitter.restoreState(splitter);
  setZoom(m_oSettings.zoom());
  showNotes(m_oSettings.showsNotes());
}

void TForm1::closeEvent(QCloseEvent* event) {
  m_oSettings.setGeometry(saveGeometry());
  m_oSettings.setSplitterState(m_oSplitter.saveState());
  QMainWindow::closeEvent(event);
}

void TForm1::Button1Click() {
  m_oOutputEditor.clear();
  m_oOutputEditor.markerDeleteAll();
  m_oNoteMarks.clear();
  m_oErrorMarks.clear();
  const std::vector<std::string> lstVBA = editorLines(m_oSourceEditor);
  try {
    QElapsedTimer timer;
    timer.start();
    TModuleOptions options;
    options.bExact = m_oSettings.convertsExactly();
    const TPelmoraConversion conversion = TPelmora::convertWithNotes(lstVBA, options);
    const qint64 milliseconds = timer.elapsed();
    const std::vector<std::string>& lstJS = conversion.lstLines;
    m_oOutputEditor.setText(joinLines(lstJS));
    const qsizetype manual = markManualLines(lstJS);
    m_oNoteMarks.show(conversion.lstNotes);
    m_oConversionStatus.setText(conversionSummary(
        static_cast<qsizetype>(lstVBA.size()), static_cast<qsizetype>(lstJS.size()), milliseconds,
        manual, static_cast<qsizetype>(conversion.lstNotes.size())));
  } catch (const TPelmoraException& e) {
    reportConversionError(e);
  } catch (const std::exception& e) {
    m_oConversionStatus.setText(failureSummary(0));
    showError(errorText(e.what()));
  } catch (...) {
    m_oConversionStatus.setText(failureSummary(0));
    showError(QStringLiteral("Conversion failed"));
  }
}

void TForm1::reportConversionError(const TPelmoraException& error) {
  m_oConversionStatus.setText(failureSummary(error.getSourceLine()));
  markSourceError(error);
  showError(conversionErrorText(error, fileOrigin()));
}

void TForm1::showError(const QString& sText) { m_oErrorDisplay(QString::fromUtf8(kProgramName), sText); }

std::optional<TFileOrigin> TForm1::fileOrigin() {
  // Once edited, the text no longer matches the file line for line.
  if (m_sFile.isEmpty() || m_iHeaderLines == 0 || m_oSourceEditor.isModified()) return std::nullopt;
  return TFileOrigin{QFileInfo(m_sFile).fileName(), m_iHeaderLines};
}

void TForm1::markSourceError(const TPelmoraException& error) {
  const std::optional<int> line = m_oErrorMarks.mark(error);
  if (!line) return;
  showLine(m_oSourceEditor, *line);
  m_oSourceEditor.setFocus();
}

qsizetype TForm1::markManualLines(const std::vector<std::string>& lstLines) {
  qsizetype count = 0;
  for (size_t i = 0; i < lstLines.size(); ++i) {
    if (!TPelmoraMarks::needsManualWork(lstLines[i])) continue;
    m_oOutputEditor.markerAdd(static_cast<int>(i), kManualSymbol);
    m_oOutputEditor.markerAdd(static_cast<int>(i), kManualLine);
    ++count;
  }
  return count;
}

bool TForm1::openFile(const QString& sPath) {
  TSourceText source;
  try {
    source = readModule(sPath);
  } catch (const TFileError& e) {
    showError(QString::fromStdString(e.what()));
    return false;
  }
  m_oSourceEditor.setText(joinLines(source.m_lstLines));
  m_oSourceEditor.setModified(false);
  m_sFile = QFileInfo(sPath).absoluteFilePath();
  m_iHeaderLines = source.m_iHeaderLines;
  setWindowTitle(QFileInfo(sPath).fileName() + QStringLiteral(" - ") + QString::fromUtf8(kCaption));
  noteFileUsed(m_sFile);
  // The JavaScript shown always belongs to the file named in the title.
  Button1Click();
  return true;
}

bool TForm1::saveJavaScript(const QString& sPath) {
  try {
    writeJavaScript(sPath, m_oOutputEditor.text());
  } catch (const TFileError& e) {
    showError(QString::fromStdString(e.what()));
    return false;
  }
  m_oSettings.setLastFolder(QFileInfo(sPath).absolutePath());
  return true;
}

void TForm1::setZoom(int iZoom) {
  m_iZoom = std::clamp(iZoom, kMinimumZoom, kMaximumZoom);
  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor})
    if (editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM) != m_iZoom) editor->zoomTo(m_iZoom);
  m_oSettings.setZoom(m_iZoom);
}

// An editor zoomed on its own (Ctrl and the wheel, say) takes the other along.
void TForm1::followZoomOf(QsciScintilla& editor) {
  const auto zoom = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETZOOM));
  if (zoom != m_iZoom) setZoom(zoom);
}

void TForm1::showCursorPosition() {
  int line = 0;
  int index = 0;
  m_pActiveEditor->getCursorPosition(&line, &index);
  m_oCursorStatus.setText(cursorText(line + 1, index + 1));
}

QsciScintilla& TForm1::activeEditor() { return *m_pActiveEditor; }

// Watched are the editors and their viewports only. An editor being
// destroyed still passes events here, so nothing of it is called but for
// focus.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_oSourceEditor || watched == &m_oOutputEditor) {
    if (event->type() == QEvent::FocusIn) {
      m_pActiveEditor = watched == &m_oSourceEditor ? &m_oSourceEditor : &m_oOutputEditor;
      showCursorPosition();
    }
    return false;
  }
  switch (event->type()) {
    case QEvent::Wheel: {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
      const int steps = wheel->angleDelta().y();
      if (steps != 0) setZoom(m_iZoom + (steps > 0 ? 1 : -1));
      return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return takeDrop(static_cast<QDropEvent*>(event));
    default:
      return false;
  }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) { takeDrop(event); }

void TForm1::dropEvent(QDropEvent* event) { takeDrop(event); }

// Accepts a drag that carries a local file and opens the file when it is
// dropped. The file opens once the drop is over, so that a message about it
// does not keep the program it came from waiting.
bool TForm1::takeDrop(QDropEvent* event) {
  const QMimeData* mime = event->mimeData();
  if (!mime || !mime->hasUrls()) return false;
  const QList<QUrl> urls = mime->urls();
  const auto local =
      std::find_if(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
  if (local == urls.end()) return false;
  event->acceptProposedAction();
  if (event->type() == QEvent::Drop) {
    QMetaObject::invokeMethod(this, [this, sPath = local->toLocalFile()] { openFile(sPath); },
                              Qt::QueuedConnection);
  }
  return true;
}
