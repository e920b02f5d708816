#include "PelmoraTestForm.h"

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
      m_oFormLayout(this),
      m_oPanel3(this),
      m_oButton1(QStringLiteral("Convert"), &m_oPanel3),
      m_oPanel1(this),
      m_oPanel1Layout(&m_oPanel1),
      m_oSynEditVisualBasic(&m_oPanel1),
      m_oPanel2(this),
      m_oPanel2Layout(&m_oPanel2),
      m_oSynEditJavaScript(&m_oPanel2),
      m_oConvertShortcut(this),
      m_oErrorDisplay([this](const QString& sTitle, const QString& sText) {
        QMessageBox::critical(this, sTitle, sText);
      }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Pelmora Converter 0.9.0"));
  setFont(designFont("Tahoma", QFontDatabase::GeneralFont, 8));
  QPalette buttonFace = palette();
  buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
  setPalette(buttonFace);
  setAutoFillBackground(true);

  // Button panel and upper editor keep their heights; the lower editor takes
  // the rest.
  m_oFormLayout.setContentsMargins(0, 0, 0, 0);
  m_oFormLayout.setSpacing(0);
  setUpPanel(m_oPanel3, "Panel3");
  m_oPanel3.setFixedHeight(73);
  setUpPanel(m_oPanel1, "Panel1");
  m_oPanel1.setFixedHeight(321);
  setUpPanel(m_oPanel2, "Panel2");
  m_oFormLayout.addWidget(&m_oPanel3);
  m_oFormLayout.addWidget(&m_oPanel1);
  m_oFormLayout.addWidget(&m_oPanel2, 1);

  m_oButton1.setObjectName(QStringLiteral("Button1"));
  m_oButton1.setGeometry(240, 18, 185, 49);
  m_oButton1.setFont(designFont("Tahoma", QFontDatabase::GeneralFont, 12, true));
  connect(&m_oButton1, &QPushButton::clicked, this, &TForm1::Button1Click);

  setUpEditor(m_oSynEditVisualBasic, m_oSynVBSyn, "SynEditVisualBasic",
              QStringLiteral("VisualBasic"));
  setUpPanelLayout(m_oPanel1Layout, m_oSynEditVisualBasic);
  setUpEditor(m_oSynEditJavaScript, m_oSynJScriptSyn, "SynEditJavaScript",
              QStringLiteral("JavaScript"));
  setUpPanelLayout(m_oPanel2Layout, m_oSynEditJavaScript);
  setUpMarkers();

  setTabOrder(&m_oSynEditVisualBasic, &m_oSynEditJavaScript);
  setTabOrder(&m_oSynEditJavaScript, &m_oButton1);
  m_oSynEditVisualBasic.setFocus();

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
  m_oSynEditJavaScript.clear();
  m_oSynEditJavaScript.markerDeleteAll();
  try {
    const std::vector<std::string> lstJS = TPelmora::convert(editorLines(m_oSynEditVisualBasic));
    m_oSynEditJavaScript.setText(joinLines(lstJS));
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
  QsciScintilla& editor = m_oSynEditJavaScript;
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
    m_oSynEditJavaScript.markerAdd(static_cast<int>(i), kManualSymbol);
    m_oSynEditJavaScript.markerAdd(static_cast<int>(i), kManualLine);
  }
}

void TForm1::showError(const std::string& sMessage) {
  m_oErrorDisplay(QString::fromUtf8(kProgramName), errorText(sMessage));
}
