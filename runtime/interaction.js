// Interaction: what a program says and asks, and the choice functions.
//   Debug.Print   prints as VBA's Immediate window does (print zones of 14)
//   VBA.Tight     between two items of Debug.Print, VBA's ";": no move to
//                 the next zone; last, the line stays open for the next Print
//   MsgBox InputBox   the browser's dialogs; elsewhere the prompt is
//                     printed and the default answer given
//   VBA.UseInteraction({ print, message, ask })   where they go instead:
//     print(line)                       a line of Debug.Print
//     message(text, choices, preferred) → the button a MsgBox returns
//                  (choices: its buttons, vbOK …; preferred: the default one)
//     ask(prompt, answer) → an InputBox's reply, null for Cancel
//   IIf Choose Switch DoEvents
//   vbOKOnly … vbRetryCancel, vbOK … vbNo, vbCritical … vbInformation,
//   vbDefaultButton1 … 4, vbApplicationModal … vbMsgBoxRtlReading,
//   vbBlack … vbWhite

// Each hook left out keeps the one it had.
const interaction = {
  print: (line) => root.console.log(line),
  message: dialogMessage,
  ask: dialogAnswer,
};

function UseInteraction(hooks) {
  for (const name of Object.keys(interaction)) if (typeof hooks[name] === "function") interaction[name] = hooks[name];
}

function writeLine(line) {
  interaction.print(line);
}

// Debug.Print: a comma moves to the next print zone of 14 columns; a
// number keeps a blank for its sign and is followed by a blank.
const PRINT_ZONE = 14;

function printText(v) {
  const x = scalar(v);
  if (typeof x === "number") return (x < 0 ? "" : " ") + numberText(x) + " ";
  if (x === null) return "Null";
  return toText(x);
}

// Print's ";": the next item follows at once, or, last, the next Print
// goes on with the same line.
const Tight = Object.freeze({ toString: () => ";" });
let openLine = "";

const Debug = {
  Print(...items) {
    let line = openLine;
    let tight = line !== "";
    items.forEach((item, i) => {
      if (item === Tight) {
        tight = true;
        return;
      }
      if (i > 0 && !tight) line = line.padEnd((Math.floor(line.length / PRINT_ZONE) + 1) * PRINT_ZONE, " ");
      line += printText(item);
      tight = false;
    });
    if (items.length > 0 && items[items.length - 1] === Tight) {
      openLine = line;
      return;
    }
    openLine = "";
    writeLine(line);
  },
  Assert() {},
};

const vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5;
const vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7;
const MSGBOX_BUTTONS = [[vbOK], [vbOK, vbCancel], [vbAbort, vbRetry, vbIgnore], [vbYes, vbNo, vbCancel], [vbYes, vbNo], [vbRetry, vbCancel]];

function hasDialogs() {
  return typeof root.alert === "function" && typeof root.confirm === "function" && typeof root.document === "object";
}

// The title is not shown.
function MsgBox(prompt, buttons, title) {
  const style = buttons === undefined ? 0 : toLong(buttons);
  const choices = MSGBOX_BUTTONS[style & 7] || MSGBOX_BUTTONS[0];
  return interaction.message(toText(prompt), choices, choices[(style >> 8) & 3] || choices[0]);
}

// In a browser: alert for OK only, otherwise confirm, whose OK is the first
// button and Cancel the last. Elsewhere the prompt is printed and the
// default button is the answer, so scripts run unattended.
function dialogMessage(text, choices, preferred) {
  if (!hasDialogs()) {
    writeLine(text);
    return preferred;
  }
  if (choices.length === 1) {
    root.alert(text);
    return choices[0];
  }
  return root.confirm(text) ? choices[0] : choices[choices.length - 1];
}

// Cancel returns "", as in VBA.
function InputBox(prompt, title, defaultValue) {
  const answer = defaultValue === undefined ? "" : toText(defaultValue);
  const reply = interaction.ask(toText(prompt), answer);
  return reply === null || reply === undefined ? "" : toText(reply);
}

function dialogAnswer(text, answer) {
  if (!hasDialogs()) {
    writeLine(text);
    return answer;
  }
  return root.prompt(text, answer);
}

function IIf(condition, whenTrue, whenFalse) {
  return toBoolean(condition) ? whenTrue : whenFalse;
}

function Choose(index, ...choices) {
  const i = Math.trunc(toNumber(index));
  return i >= 1 && i <= choices.length ? choices[i - 1] : null;
}

function Switch(...pairs) {
  for (let i = 0; i + 1 < pairs.length; i += 2) if (toBoolean(pairs[i])) return pairs[i + 1];
  return null;
}

function DoEvents() {
  return 0;
}

// Members of the VBA namespace only: what a host calls.
const INTERACTION_MEMBERS = { UseInteraction, Tight };

const INTERACTION_NAMES = {
  Debug, MsgBox, InputBox, IIf, Choose, Switch, DoEvents,
  vbOKOnly, vbOKCancel, vbAbortRetryIgnore, vbYesNoCancel, vbYesNo, vbRetryCancel,
  vbCritical: 16,
  vbQuestion: 32,
  vbExclamation: 48,
  vbInformation: 64,
  vbDefaultButton1: 0,
  vbDefaultButton2: 256,
  vbDefaultButton3: 512,
  vbDefaultButton4: 768,
  vbApplicationModal: 0,
  vbSystemModal: 4096,
  vbMsgBoxHelpButton: 16384,
  vbMsgBoxSetForeground: 65536,
  vbMsgBoxRight: 524288,
  vbMsgBoxRtlReading: 1048576,
  vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo,
  vbBlack: 0x0,
  vbRed: 0xff,
  vbGreen: 0xff00,
  vbYellow: 0xffff,
  vbBlue: 0xff0000,
  vbMagenta: 0xff00ff,
  vbCyan: 0xffff00,
  vbWhite: 0xffffff,
};
