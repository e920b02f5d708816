// Errors: VBA's run-time errors, thrown as exceptions.
//   Err            VBA's Err object: Number, Description, Source, Raise, Clear
//   VbaError       the exception thrown: number, description, source (the
//                  project's name, "VBAProject", unless Err.Raise names one)
//   vbObjectError  where an application's own error numbers start
//   VBA.Caught(e)  an exception caught where VBA traps errors (On Error):
//                  Err is filled and the VbaError returned; JavaScript's own
//                  errors get the number of VBA's nearest error and keep
//                  their text (a call of something undefined is 35, a
//                  method an object lacks 438, a property of Nothing 91)
// The other families throw with raise(number), which fills Err first.

const ERROR_MESSAGES = new Map([
  [3, "Return without GoSub"],
  [5, "Invalid procedure call or argument"],
  [6, "Overflow"],
  [7, "Out of memory"],
  [9, "Subscript out of range"],
  [10, "This array is fixed or temporarily locked"],
  [11, "Division by zero"],
  [13, "Type mismatch"],
  [28, "Out of stack space"],
  [35, "Sub or Function not defined"],
  [91, "Object variable or With block variable not set"],
  [93, "Invalid pattern string"],
  [94, "Invalid use of Null"],
  [424, "Object required"],
  [429, "ActiveX component can't create object"],
  [438, "Object doesn't support this property or method"],
  [450, "Wrong number of arguments or invalid property assignment"],
  [457, "This key is already associated with an element of this collection"],
  [32811, "Element not found"],
]);
const USER_ERROR_MESSAGE = "Application-defined or object-defined error";
// The source of an error raised without one: the project, as VBA names it.
const PROJECT_NAME = "VBAProject";

function errorMessage(number) {
  return ERROR_MESSAGES.get(number) || USER_ERROR_MESSAGE;
}

// Thrown for every VBA run-time error; Node prints it as VBA's dialog reads.
class VbaError extends Error {
  constructor(number, description, source) {
    super(description);
    this.name = "Run-time error '" + number + "'";
    this.number = number;
    this.description = description;
    this.source = source === undefined ? PROJECT_NAME : source;
  }
}

const Err = {
  Number: 0,
  Description: "",
  Source: "",
  HelpFile: "",
  HelpContext: 0,
  LastDllError: 0,
  Raise(number, source, description) {
    const n = toLong(number);
    const text = description === undefined ? errorMessage(n) : toText(description);
    throw raised(new VbaError(n, text, source === undefined ? undefined : toText(source)));
  },
  Clear() {
    Err.Number = 0;
    Err.Description = "";
    Err.Source = "";
  },
};

// VBA fills Err whenever an error occurs, so handlers can read it.
function raised(error) {
  Err.Number = error.number;
  Err.Description = error.description;
  Err.Source = error.source;
  return error;
}

function raise(number) {
  throw raised(new VbaError(number, errorMessage(number)));
}

const ERROR_NAMES = { Err, VbaError, vbObjectError: -2147221504 };

function Caught(e) {
  if (e instanceof VbaError) return raised(e);
  const description = e instanceof Error ? e.message : JsString(e);
  return raised(new VbaError(nearestErrorNumber(e), description));
}

function nearestErrorNumber(e) {
  if (e instanceof ReferenceError) return 35;
  if (e instanceof TypeError) return /\b(undefined|null)\b/.test(e.message) ? 91 : 438;
  if (e instanceof RangeError && /call stack/.test(e.message)) return 28;
  return 5;
}

// Members of the VBA namespace only: exact output calls them.
const ERROR_MEMBERS = { Caught };
