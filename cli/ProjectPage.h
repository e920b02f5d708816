// The project page: one HTML file that runs a converted project in a
// browser without a network, around the same script as the bundle.
#pragma once

#include <string>
#include <vector>

// The page: a button per macro, an output pane for Debug.Print (and the
// texts of MsgBox and InputBox, as Node prints them), MsgBox and InputBox as
// the page's dialogs, a failed macro's error with its VBA file and line, a
// workbook file picker and a download of the workbook after a run; opened
// as page.html#NAME it runs macro NAME at once. libraryScripts, when given,
// are the browser builds of the .xlsx library (global ExcelJS) and of the
// formula library (global formulajs), loaded before the bundle, which
// replaces JavaScript's Array, String and Date; without the .xlsx library
// the page runs macros but opens and saves no workbook.
std::string projectPage(const std::string& bundleText, const std::string& title,
                        const std::vector<std::string>& libraryScripts = {});

// A script's text made safe between <script> and </script>: every "<" that
// starts "</script" (in any case) or "<!--" is written "\x3C", which means
// "<" in the strings, regular expressions and templates where such text can
// stand, and is inert in comments.
std::string inlineScriptText(const std::string& script);
