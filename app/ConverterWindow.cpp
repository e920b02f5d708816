#include "ConverterWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>

#include <algorithm>

#include "DesignFonts.h"
#include "DesignerHeader.h"
#include "EditorColours.h"
#include "EditorSetup.h"
#include "StatusText.h"

namespace {

constexpr const char* kCaption = "Pelmora Converter " PELMORA_VERSION;

// The first heights of the VBA and the JavaScript editor's panels.
constexpr int kSourcePanelHeight = 321;
constexpr int kOutputPanelHeight = 347;
// The smallest window keeps the button whole and this many lines of each
// editor in view.
constexpr int kMinimumVisibleLines = 5;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumZoom = -10;
constexpr int kMaximumZoom = 20;
// A conversion that takes longer than this shows the busy sign.
constexpr int kBusyDelayMs = 200;

void setUpPanel(QFrame& panel, const char* sName, QVBoxLayout& layout, QLabel& caption,
                const char* sCaptionName, QWidget& editor) {
  panel.setObjectName(sName);
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel.setLineWidth(1);
  caption.setObjectName(QLatin1String(sCaptionName));
  caption.setContentsMargins(4, 1, 4, 1);
  // The frame is outside the contents rectangle, so the editor fills the
  // panel inside its 1-pixel border.
  layout.setContentsMargins(0, 0, 0, 0);
  layout.setSpacing(0);
  layout.addWidget(&caption);
  layout.addWidget(&editor);
}

}  // namespace

TConverterWindow::TConverterWindow(QWidget* parent)
    : QMainWindow(parent),
      m_oClientArea(this),
      m_oClientLayout(&m_oClientArea),
      m_oButtonPanel(&m_oClientArea),
      m_oSplitter(Qt::Vertical, &m_oClientArea),
      m_oSourcePanel(&m_oSplitter),
      m_oSourceLayout(&m_oSourcePanel),
      m_oSourceCaption(&m_oSourcePanel),
      m_oSourceEditor(&m_oSourcePanel),
      m_oOutputPanel(&m_oSplitter),
      m_oOutputLayout(&m_oOutputPanel),
      m_oOutputCaption(&m_oOutputPanel),
      m_oOutputEditor(&m_oOutputPanel),
      m_oSourceHint(m_oSourceEditor, "SourceHint", QStringLiteral("Type or paste VBA here, or open a module (Ctrl+O)")),
      m_oOutputHint(m_oOutputEditor, "OutputHint", QStringLiteral("The JavaScript appears here")),
      m_oErrorMarks(m_oSourceEditor),
      m_oNoteMarks(m_oOutputEditor),
      m_oFindBar(&m_oClientArea),
      m_oProblems(this),
      m_oProjectList(this),
      m_oConversionStatus(this),
      m_oBusySign(this),
      m_oCursorStatus(this),
      m_oConvertShortcut(this),
      m_oErrorDisplay([this](const QString& sTitle, const QString& sText) {
        makeErrorBox(this, sTitle, sText)->exec();
      }) {
  setObjectName(QStringLiteral("ConverterWindow"));
  setWindowTitle(QString::fromUtf8(kCaption));
  setFont(windowFont());
  setAutoFillBackground(true);

  setUpClientArea();
  setUpEditors();
  followPalette();
  setUpMenus();
  setUpStatusBar();

  setTabOrder(&m_oSourceEditor, &m_oOutputEditor);
  setTabOrder(&m_oOutputEditor, &m_oButtonPanel.button());
  m_oSourceEditor.setFocus();

  connect(&m_oButtonPanel.button(), &QPushButton::clicked, this, &TConverterWindow::convertNow);
  m_oConvertShortcut.setKeys({QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  connect(&m_oConvertShortcut, &QShortcut::activated, this, &TConverterWindow::convertNow);

  m_oTypingPause.setSingleShot(true);
  m_oTypingPause.setInterval(kTypingPauseMs);
  connect(&m_oTypingPause, &QTimer::timeout, this, [this] { requestConversion(false); });
  m_oBusyDelay.setSingleShot(true);
  m_oBusyDelay.setInterval(kBusyDelayMs);
  connect(&m_oBusyDelay, &QTimer::timeout, this, [this] { m_oBusySign.setVisible(isConverting()); });
  connect(&m_oRunner, &TConversionRunner::finished, this, &TConverterWindow::showConversion);
  connect(&m_oSourceFile, &TSourceFile::touchedOnDisk, this, &TConverterWindow::checkFileOnDisk,
          Qt::QueuedConnection);

  setAcceptDrops(true);
  restoreSettings();
  showStates();
}

// The editors go one after the other; the first must not reach the second
// through the window.
TConverterWindow::~TConverterWindow() {
  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor}) {
    editor->disconnect(this);
    editor->verticalScrollBar()->disconnect(this);
  }
}

void TConverterWindow::setErrorDisplay(TErrorDisplay display) { m_oErrorDisplay = std::move(display); }

void TConverterWindow::setUpClientArea() {
  // The button panel keeps its height; the splitter between the editors
  // starts at the first heights, and the JavaScript editor takes what the
  // window gains or loses.
  m_oClientLayout.setContentsMargins(0, 0, 0, 0);
  m_oClientLayout.setSpacing(0);
  m_oClientLayout.addWidget(&m_oButtonPanel);
  m_oClientLayout.addWidget(&m_oSplitter, 1);
  m_oClientLayout.addWidget(&m_oFindBar);
  m_oClientArea.setMinimumWidth(kMinimumWidth);
  setCentralWidget(&m_oClientArea);
  // Hidden until the user or a failed conversion asks for it.
  addDockWidget(Qt::BottomDockWidgetArea, &m_oProblems);
  m_oProblems.hide();
  connect(&m_oProblems, &TProblemsList::problemChosen, this, &TConverterWindow::showProblem);
  addDockWidget(Qt::LeftDockWidgetArea, &m_oProjectList);
  m_oProjectList.hide();
  connect(&m_oProjectList, &TProjectList::moduleChosen, this, &TConverterWindow::showProjectModule);

  m_oSplitter.setObjectName(QStringLiteral("Splitter"));
  // A handle narrower than 5 pixels takes no room of its own: Qt lays it over
  // the panels' adjoining borders.
  m_oSplitter.setHandleWidth(0);
  m_oSplitter.setChildrenCollapsible(false);
  m_oSplitter.addWidget(&m_oSourcePanel);
  m_oSplitter.addWidget(&m_oOutputPanel);
  m_oSplitter.setStretchFactor(0, 0);
  m_oSplitter.setStretchFactor(1, 1);
  m_oSplitter.setSizes({kSourcePanelHeight, kOutputPanelHeight});
}

void TConverterWindow::setUpEditors() {
  setUpEditor(m_oSourceEditor, m_oSourceLexer, "SynEditVisualBasic");
  setUpPanel(m_oSourcePanel, "Panel1", m_oSourceLayout, m_oSourceCaption, "SourceCaption", m_oSourceEditor);
  setUpEditor(m_oOutputEditor, m_oOutputLexer, "SynEditJavaScript");
  setUpPanel(m_oOutputPanel, "Panel2", m_oOutputLayout, m_oOutputCaption, "OutputCaption", m_oOutputEditor);
  m_oSourceHint.follow();
  m_oOutputHint.follow();

  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor}) {
    defineMatchIndicator(*editor);
    // Focus, and on the viewport the wheel and drops.
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
    connect(editor, &QsciScintillaBase::SCN_ZOOM, this, [this, editor] { followZoomOf(*editor); });
    connect(editor, &QsciScintilla::cursorPositionChanged, this, [this, editor] {
      if (editor == m_pActiveEditor) showCursorPosition();
      linkFrom(*editor);
    });
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, editor] { scrollLinkedFrom(*editor); });
  }
  connect(&m_oSourceEditor, &QsciScintilla::textChanged, this, &TConverterWindow::sourceEdited);
  connect(&m_oOutputEditor, &QsciScintilla::textChanged, this, &TConverterWindow::outputEdited);
  setMinimumEditorHeights();
}

void TConverterWindow::setMinimumEditorHeights() {
  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor}) {
    const int scrollBar = editor->horizontalScrollBar()->sizeHint().height();
    const int caption = editor == &m_oSourceEditor ? m_oSourceCaption.sizeHint().height()
                                                   : m_oOutputCaption.sizeHint().height();
    editor->parentWidget()->setMinimumHeight(2 + caption + kMinimumVisibleLines * lineHeight(*editor) +
                                             scrollBar);
  }
}

void TConverterWindow::setUpStatusBar() {
  m_oConversionStatus.setObjectName(QStringLiteral("ConversionStatus"));
  m_oCursorStatus.setObjectName(QStringLiteral("CursorStatus"));
  m_oBusySign.setObjectName(QStringLiteral("BusySign"));
  // The summary may be cut at a narrow width; it must not widen the window.
  m_oConversionStatus.setMinimumWidth(0);
  m_oConversionStatus.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(&m_oConversionStatus, 1);
  // A bar that runs to and fro: how long a conversion takes is not known.
  m_oBusySign.setRange(0, 0);
  m_oBusySign.setMaximumWidth(100);
  m_oBusySign.setFormat(QStringLiteral("Converting\u2026"));
  m_oBusySign.setToolTip(QStringLiteral("Converting\u2026"));
  statusBar()->addPermanentWidget(&m_oBusySign);
  m_oBusySign.hide();
  // A gap, so that a summary cut short does not run into the position.
  m_oCursorStatus.setContentsMargins(12, 0, 0, 0);
  statusBar()->addPermanentWidget(&m_oCursorStatus);
  showCursorPosition();
}

void TConverterWindow::restoreSettings() {
  const QByteArray geometry = m_oSettings.geometry();
  if (geometry.isEmpty() || !restoreGeometry(geometry)) {
    // The first start: at the top-left corner of the screen.
    resize(firstSize());
    move(screen()->availableGeometry().topLeft());
  }
  const QByteArray splitter = m_oSettings.splitterState();
  if (!splitter.isEmpty()) m_oSplitter.restoreState(splitter);
  const QByteArray docks = m_oSettings.dockState();
  if (!docks.isEmpty()) restoreState(docks);
  // No project is open at the start.
  m_oProjectList.hide();
  setSideBySide(m_oSettings.sideBySide());
  setWrapsLines(m_oSettings.wrapsLines());
  setZoom(m_oSettings.zoom());
  showNotes(m_oSettings.showsNotes());
}

// The splitter's sizes belong to its orientation: a change of it starts
// from the design's (half and half side by side; top and bottom the VBA
// editor as high as designed, the JavaScript below it taking the rest).
void TConverterWindow::setSideBySide(bool bSideBySide) {
  const Qt::Orientation orientation = bSideBySide ? Qt::Horizontal : Qt::Vertical;
  if (m_oSplitter.orientation() != orientation) {
    m_oSplitter.setOrientation(orientation);
    const int height = m_oSplitter.isVisible() ? m_oSplitter.height() : kSourcePanelHeight + kOutputPanelHeight;
    m_oSplitter.setSizes(bSideBySide ? QList<int>{1, 1}
                                     : QList<int>{kSourcePanelHeight, height - kSourcePanelHeight});
  }
  // Top and bottom, the JavaScript takes what the window gains or loses;
  // side by side, both share it.
  m_oSplitter.setStretchFactor(0, bSideBySide ? 1 : 0);
  m_oSplitter.setStretchFactor(1, 1);
  m_pSideBySide->setChecked(bSideBySide);
  m_pTopAndBottom->setChecked(!bSideBySide);
  m_oSettings.setSideBySide(bSideBySide);
}

void TConverterWindow::setWrapsLines(bool bWrap) {
  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor}) {
    editor->setWrapMode(bWrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    editor->setWrapVisualFlags(bWrap ? QsciScintilla::WrapFlagByBorder : QsciScintilla::WrapFlagNone);
  }
  m_pWordWrap->setChecked(bWrap);
  m_oSettings.setWrapsLines(bWrap);
}

QSize TConverterWindow::firstSize() {
  QsciScintilla& editor = m_oOutputEditor;
  const QByteArray line(kMarkerLineColumns, 'x');
  const auto text = static_cast<int>(
      editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_DEFAULT, line.constData()));
  int margins = 0;
  for (int margin = 0; margin < editor.margins(); ++margin) margins += editor.marginWidth(margin);
  margins += static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETMARGINLEFT) +
                              editor.SendScintilla(QsciScintillaBase::SCI_GETMARGINRIGHT));
  // The panel's border, the scroll bar and a little room for the caret.
  const int pane = 2 + margins + text + editor.verticalScrollBar()->sizeHint().width() + 4;
  const int width = std::max(kDesignSize.width(), m_oSettings.sideBySide() ? 2 * pane : pane);
  const int height = kDesignSize.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
  // Room for the frame the desktop puts around the window, not known
  // before it is shown: a title bar and thin borders.
  const QSize frame(8, 36);
  return QSize(width, height).boundedTo(screen()->availableGeometry().size() - frame);
}

// The button face behind the panels, as designed, in the palette's scheme.
// Only that colour is the window's own, so that the rest of a new palette
// reaches it (and its PaletteChange brings the editors along).
void TConverterWindow::followPalette() {
  QPalette face;
  face.setColor(QPalette::Window, QApplication::palette(this).color(QPalette::Button));
  setPalette(face);
  applyPalette(m_oSourceEditor, m_oSourceLexer, palette());
  applyPalette(m_oOutputEditor, m_oOutputLexer, palette());
  m_oNoteMarks.followPalette(palette());
}

void TConverterWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && !m_bFollowingPalette) {
    m_bFollowingPalette = true;
    followPalette();
    m_bFollowingPalette = false;
  }
}

void TConverterWindow::closeEvent(QCloseEvent* event) {
  if (!askToSaveChanges()) {
    event->ignore();
    return;
  }
  m_oSettings.setGeometry(saveGeometry());
  m_oSettings.setSplitterState(m_oSplitter.saveState());
  m_oSettings.setDockState(saveState());
  QMainWindow::closeEvent(event);
}

void TConverterWindow::showError(const QString& sText) {
  m_oErrorDisplay(QString::fromUtf8(kProgramName), sText);
}

void TConverterWindow::setZoom(int iZoom) {
  m_iZoom = std::clamp(iZoom, kMinimumZoom, kMaximumZoom);
  for (QsciScintilla* editor : {&m_oSourceEditor, &m_oOutputEditor})
    if (editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM) != m_iZoom) editor->zoomTo(m_iZoom);
  m_oSettings.setZoom(m_iZoom);
}

// An editor zoomed on its own (Ctrl and the wheel, say) takes the other along.
void TConverterWindow::followZoomOf(QsciScintilla& editor) {
  const auto zoom = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETZOOM));
  if (zoom != m_iZoom) setZoom(zoom);
}

void TConverterWindow::showCursorPosition() {
  int line = 0;
  int index = 0;
  m_pActiveEditor->getCursorPosition(&line, &index);
  m_oCursorStatus.setText(cursorText(line + 1, index + 1));
}

QsciScintilla& TConverterWindow::activeEditor() { return *m_pActiveEditor; }

// Watched are the editors and their viewports only. An editor being
// destroyed still passes events here, so nothing of it is called but for
// focus.
bool TConverterWindow::eventFilter(QObject* watched, QEvent* event) {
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

void TConverterWindow::dragEnterEvent(QDragEnterEvent* event) { takeDrop(event); }

void TConverterWindow::dropEvent(QDropEvent* event) { takeDrop(event); }

// Accepts a drag that carries a local file and opens the file when it is
// dropped. The file opens once the drop is over, so that a message about it
// does not keep the program it came from waiting.
bool TConverterWindow::takeDrop(QDropEvent* event) {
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
