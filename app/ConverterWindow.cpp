#include "ConverterWindow.h"

#include <QFontDatabase>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <iterator>
#include <string_view>

#include "pelmora/Pelmora.h"

namespace {

enum TMarker { kManualSymbol = 0, kManualLine = 1 };

// The design's face where the machine has it, otherwise the nearest system face.
QFont designFont(const char* sFamily, QFontDatabase::SystemFont fallback, int iPointSize,
                 bool bold = false) {
  QFont font = QFontDatabase::hasFamily(sFamily) ? QFont(sFamily)
                                                 : QFontDatabase::systemFont(fallback);
  font.setPointSize(iPointSize);
  font.setBold(bold);
  return font;
}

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

void setUpPanel(QFrame& panel, const char* sName) {
  panel.setObjectName(sName);
  panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel.setLineWidth(1);
}

void setUpPanelLayout(QVBoxLayout& layout, QWidget& editor) {
  // The frame is outside the contents rectangle, so the editor fills the
  // panel inside its 1-pixel border.
  layout.setContentsMargins(0, 0, 0, 0);
  layout.addWidget(&editor);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      m_oWindowLayout(this),
      m_oButtonPanel(this),
      m_oConvertButton(QStringLiteral("Convert"), &m_oButtonPanel),
      m_oSourcePanel(this),
      m_oSourceLayout(&m_oSourcePanel),
      m_oSourceEditor(&m_oSourcePanel),
      m_oOutputPanel(this),
      m_oOutputLayout(&m_oOutputPanel),
      m_oOutputEditor(&m_oOutputPanel),
      m_oConvertShortcut(this),
      m_oErrorDisplay([this](const QString& sTitle, const QString& sText) {
        QMessageBox::critical(this, sTitle, sText);
      }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Pelmora Converter " PELMORA_VERSION));
  setFont(designFont("Tahoma", QFontDatabase::GeneralFont, 8));
  QPalette buttonFace = palette();
  buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
  setPalette(buttonFace);
  setAutoFillBackground(true);

  // Button panel and upper editor keep their heights; the lower editor takes
  // the rest.
  m_oWindowLayout.setContentsMargins(0, 0, 0, 0);
  m_oWindowLayout.setSpacing(0);
  setUpPanel(m_oButtonPanel, "Panel3");
  m_oButtonPanel.setFixedHeight(73);
  setUpPanel(m_oSourcePanel, "Panel1");
  m_oSourcePanel.setFixedHeight(321);
  setUpPanel(m_oOutputPanel, "Panel2");
  m_oWindowLayout.addWidget(&m_oButtonPanel);
  m_oWindowLayout.addWidget(&m_oSourcePanel);
  m_oWindowLayout.addWidget(&m_oOutputPanel, 1);

  m_oConvertButton.setObjectName(QStringLiteral("Button1"));
  m_oConvertButton.setGeometry(240, 18, 185, 49);
  m_oConvertButton.setFont(designFont("Tahoma", QFontDatabase::GeneralFont, 12, true));
  connect(&m_oConvertButton, &QPushButton::clicked, this, &TForm1::Button1Click);

  setUpEditor(m_oSourceEditor, m_oSourceLexer, "SynEditVisualBasic",
              QStringLiteral("VisualBasic"));
  setUpPanelLayout(m_oSourceLayout, m_oSourceEditor);
  setUpEditor(m_oOutputEditor, m_oOutputLexer, "SynEditJavaScript",
              QStringLiteral("JavaScript"));
  setUpPanelLayout(m_oOutputLayout, m_oOutputEditor);
  setUpMarkers();

  setTabOrder(&m_oSourceEditor, &m_oOutputEditor);
  setTabOrder(&m_oOutputEditor, &m_oConvertButton);
  m_oSourceEditor.setFocus();

  m_oConvertShortcut.setKeys({QKeySequence(Qt::CTRL | Qt::Key_Return),
                              QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  connect(&m_oConvertShortcut, &QShortcut::activated, this, &TForm1::Button1Click);

  resize(679, 741);
  move(0, 0);
}

void TForm1::setErrorDisplay(TErrorDisplay display) { m_oErrorDisplay = std::move(display); }

QString TForm1::errorText(const std::string& sMessage) {
  QString text = QString::fromStdString(sMessage);
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  return text;
}

void TForm1::Button1Click() {
  m_oOutputEditor.clear();
  m_oOutputEditor.markerDeleteAll();
  try {
    const std::vector<std::string> lstJS = TPelmora::convert(editorLines(m_oSourceEditor));
    m_oOutputEditor.setText(joinLines(lstJS));
    markManualLines(lstJS);
  } catch (const TPelmoraException& e) {
    showError(e.getMessage());
  } catch (const std::exception& e) {
    showError(e.what());
  } catch (...) {
    showError("Conversion failed");
  }
}

void TForm1::setUpEditor(QsciScintilla& editor, QsciLexer& lexer, const char* sName,
                         const QString& sText) {
  editor.setObjectName(sName);
  editor.setUtf8(true);
  const QFont font = designFont("Courier New", QFontDatabase::FixedFont, 10);
  lexer.setDefaultFont(font);
  lexer.setFont(font);
  editor.setLexer(&lexer);
  editor.setMarginsFont(designFont("Courier New", QFontDatabase::FixedFont, 8));
  editor.setMarginType(0, QsciScintilla::NumberMargin);
  editor.setMarginLineNumbers(0, true);
  editor.setMarginWidth(0, QStringLiteral("00000"));
  editor.setMarginWidth(1, 0);
  editor.SendScintilla(QsciScintillaBase::SCI_SETMARGINLEFT, 0, 4);
  // A horizontal scroll bar only when a line is wider than the editor.
  editor.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
  editor.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, true);
  editor.setText(sText);
}

void TForm1::setUpMarkers() {
  QsciScintilla& editor = m_oOutputEditor;
  editor.setMarginType(1, QsciScintilla::SymbolMargin);
  editor.setMarginWidth(1, 14);
  editor.setMarginMarkerMask(1, 1 << kManualSymbol);
  editor.markerDefine(QsciScintilla::RightTriangle, kManualSymbol);
  editor.setMarkerForegroundColor(QColor(0xa0, 0x40, 0x00), kManualSymbol);
  editor.setMarkerBackgroundColor(QColor(0xf0, 0x80, 0x20), kManualSymbol);
  editor.markerDefine(QsciScintilla::Background, kManualLine);
  editor.setMarkerBackgroundColor(QColor(0xff, 0xf0, 0xc8), kManualLine);
}

void TForm1::markManualLines(const std::vector<std::string>& lstLines) {
  for (size_t i = 0; i < lstLines.size(); ++i) {
    if (!TPelmoraMarks::needsManualWork(lstLines[i])) continue;
    m_oOutputEditor.markerAdd(static_cast<int>(i), kManualSymbol);
    m_oOutputEditor.markerAdd(static_cast<int>(i), kManualLine);
  }
}

void TForm1::showError(const std::string& sMessage) {
  m_oErrorDisplay(QString::fromUtf8(kProgramName), errorText(sMessage));
}
