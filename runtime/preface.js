// Pelmora runtime: VBA's built-in functions, constants and objects for the
// JavaScript that Pelmora writes.
//
// Load it before the converted code, then the VBA names are defined on
// globalThis:
//   <script src="pelmora-runtime.js"></script>            (browser)
//   node -r ./pelmora-runtime.js module.js                (Node.js)
//   const vba = require("./pelmora-runtime.js")           (also returns them)
//   import { Mid, Format } from "./pelmora-runtime.js"    (names one by one)
//
// Values: True/False are JavaScript booleans, Empty is undefined (an
// unassigned variable), Null and Nothing are null, dates are VbaDate objects
// holding VBA's date serial, arrays are JavaScript arrays; the arrays the
// runtime hands out can also be called with an index, as VBA indexes them.
//
// This file is built from runtime/*.js, one file per family of names.
