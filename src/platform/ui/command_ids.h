#pragma once

// The command numbers that the window layer's own flows and views answer.
namespace platform::ui {

inline constexpr int kCommandFileNew = 57600;
inline constexpr int kCommandFileOpen = 57601;
inline constexpr int kCommandFileSave = 57603;
inline constexpr int kCommandFileSaveAs = 57604;
inline constexpr int kCommandPrintSetup = 57606;
inline constexpr int kCommandPrint = 57607;
inline constexpr int kCommandPrintDirect = 57608;
inline constexpr int kCommandPrintPreview = 57609;
// The recent-file places, one number per place.
inline constexpr int kCommandRecentFirst = 57616;
inline constexpr int kCommandRecentLast = 57619;
inline constexpr int kCommandCopy = 57634;
inline constexpr int kCommandCut = 57635;
inline constexpr int kCommandPaste = 57637;
inline constexpr int kCommandUndo = 57643;
inline constexpr int kCommandRedo = 57644;
inline constexpr int kCommandAbout = 57664;
inline constexpr int kCommandExit = 57665;
inline constexpr int kCommandNextPane = 57680;
inline constexpr int kCommandPreviousPane = 57681;
inline constexpr int kCommandToggleToolBar = 59392;
inline constexpr int kCommandToggleStatusBar = 59393;

}  // namespace platform::ui
