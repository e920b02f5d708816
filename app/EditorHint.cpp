#include "EditorHint.h"

#include "DesignFonts.h"

TEditorHint::TEditorHint(QsciScintilla& editor, const char* sName, const QString& sHint)
    : QLabel(sHint, editor.viewport()), m_oEditor(editor) {
  setObjectName(QLatin1String(sName));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setEnabled(false);  // drawn in the palette's grey
  setFont(editorFont());
  adjustSize();
  QObject::connect(&editor, &QsciScintilla::textChanged, this, &TEditorHint::follow);
  follow();
}

void TEditorHint::follow() {
  const int margins = m_oEditor.marginWidth(0) + m_oEditor.marginWidth(1) + m_oEditor.marginWidth(2);
  move(margins + 4, 0);
  setVisible(m_oEditor.length() == 0);
}
