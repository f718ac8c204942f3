// Numbers of the module check's texts in the translation files (the window
// and `solfex module`); the findings' own texts are ModuleKindFirst + kind.
#pragma once

namespace msg {
constexpr int ModuleCheck = 4700;          // menu item and window caption
constexpr int ModuleSeverityError = 4701;  // then warning 4702, note 4703
constexpr int ModuleKindFirst = 4704;      // 4704-4710: module::TKind in order
constexpr int ModuleFixed = 4711;          // "%1" moved, "%2" revoiced
constexpr int ModuleBarAdded = 4712;
constexpr int ModuleAfterFix = 4713;
constexpr int ModuleModel = 4714;          // "Model:"
constexpr int ModuleCheckButton = 4715;    // "Check"
constexpr int ModuleFixButton = 4716;      // "Fix"
constexpr int ModuleClean = 4717;          // "Nothing to report for the %1"
constexpr int ModuleColumns = 4718;        // "Position|Severity|Kind|Channel|Message"
constexpr int ModuleFixAllButton = 4720;   // "Fix all"
constexpr int ModuleNoRoom = 4721;         // "%1" bursts left as they were
constexpr int ModuleFixOneStep = 4722;     // the undo step of one finding's fix
constexpr int ModuleNothingFixed = 4723;
}  // namespace msg
