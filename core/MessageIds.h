// Names of the message numbers that code refers to (message n is the text
// with id n in the translation files).  New and touched code names its
// messages here rather than writing bare numbers.
#pragma once

namespace msg {
// Engine report lines.
constexpr int OpenError = 100;
constexpr int NoAccess = 107;
constexpr int StyleSaved = 116;
constexpr int SaveFailed = 117;
constexpr int SaveNoAccess = 118;
constexpr int SaveIncomplete = 119;
constexpr int SongSaved = 120;
constexpr int StyleSavedWithoutCasm = 124;
constexpr int FileTooLarge = 130;
constexpr int NoteOffNotFound = 150;
constexpr int TextToLyricDone = 182;

// Key and tempo: the edit, the player's settings and the singer's view.
constexpr int SongMenu = 4600;
constexpr int KeyAndTempo = 4601;
constexpr int KeySemitonesLabel = 4602;
constexpr int TempoPercentLabel = 4603;
constexpr int KeyTempoRefused = 4604;     // %1 channel, %2 bar
constexpr int KeyTempoShown = 4605;       // %1 key, %2 tempo
constexpr int MelodyLabel = 4606;
constexpr int MelodyOff = 4607;           // then soft, normal, strong
constexpr int PlayKeyLabel = 4611;
constexpr int PlayTempoLabel = 4612;
constexpr int PitchBars = 4613;
constexpr int PitchBarsAbove = 4620;       // then below

// Shared captions of the dialogs.
constexpr int Apply = 412;
constexpr int Note = 566;
constexpr int Value = 681;
constexpr int Channel = 960;

// The SysEx editor.
constexpr int SysExEditor = 720;   // its caption
constexpr int UnknownValue = 723;  // a value that is none of its list's
constexpr int DrumSet = 725;
constexpr int NotHexDigit = 721;           // "%s": the character typed
constexpr int HexCharactersLeftOut = 722;  // "%s": the characters
constexpr int RolandIncomplete = 724;
constexpr int RolandUndefined = 726;
constexpr int ApplySysExAnyway = 727;      // after the lines of what is wrong

// The note detail windows and the voice selection.
constexpr int Parameters = 410;
constexpr int CancelCaption = 413;
constexpr int VoiceSelectionCaption = 420;  // followed by the channel number
constexpr int GmFamily = 422;
constexpr int Variations = 423;
constexpr int DrumBanks = 425;
constexpr int DrumSets = 426;
constexpr int ApplyPendingChanges = 431;
constexpr int VelocityEditorCaption = 440;  // followed by the channel number
constexpr int Execute = 441;
constexpr int CloseCaption = 442;
constexpr int Details = 443;
constexpr int Layers = 444;
constexpr int Enable = 445;
constexpr int OctaveCaption = 550;          // followed by the channel number
constexpr int From = 551;
constexpr int Thru = 552;
constexpr int RuleException = 553;
constexpr int OctaveRule = 554;
constexpr int OctaveException = 555;
constexpr int Undo = 556;
constexpr int CcDetailsCaption = 615;

// The main window's files and help.
constexpr int Confirm = 403;             // title of the questions
constexpr int EventNotFound = 952;
constexpr int OnlyOneFile = 955;
constexpr int SaveChanges = 956;
constexpr int StopPlayingToOpen = 958;
constexpr int OpenFilter = 976;          // two "%s": the style and song patterns
constexpr int SaveOverPartlyRead = 986;
constexpr int FileNotOpened = 987;       // "%s": the file's name
constexpr int ManualNotOpened = 988;     // "%s": the manual's path
// Crash recovery: the offer ("%s": the file's name), the note that the file
// changed on disk since, the name of the restoring step in Edit > Undo.
constexpr int RecoveryOffer = 4801;
constexpr int RecoveryFileChanged = 4802;
constexpr int RecoveryRestored = 4803;
// The playback setup: how the system lets the playing thread run.
constexpr int PlayerRealTime = 4804;
constexpr int PlayerRaisedPriority = 4805;
constexpr int PlayerNormalPriority = 4806;

// The event list.
constexpr int Info = 957;                   // title of the message boxes
constexpr int NoSound = 973;                // no MIDI output could be opened
constexpr int CannotDeleteNoteOff = 967;
constexpr int StopPlayingToDelete = 968;
constexpr int StopPlayingToInsert = 969;

// "Validation SMF" and the note clean-ups.
constexpr int ValidationDone = 959;
constexpr int StopPlayingToRemoveDuplicates = 965;
constexpr int StopPlayingToCorrectGateTime = 966;
constexpr int StopPlayingToValidate = 971;
constexpr int ValidationBegins = 972;
constexpr int DictionaryValueError = 990;
constexpr int VoiceChanged = 789;          // old msb, lsb, program, new ones, channel
constexpr int StopPlayingToRevoice = 984;  // "%s" three times: section, key, value

// The Super Revoice setup window.
constexpr int RevoiceSetupCaption = 780;
constexpr int Level = 781;                 // followed by the digit 1 or 2
constexpr int DrumsChannel = 783;
constexpr int BassChannel = 784;
constexpr int SendsAbsolutely = 785;
constexpr int OnlyRevoice = 786;
constexpr int ValidationAndRevoice = 787;
constexpr int RevoiceMapNotSaved = 788;    // "%s": the path of the user's map

// The karaoke page and its text tools.
constexpr int TargetBarQuestion = 574;    // "%s": the bar
constexpr int InsertTextQuestion = 585;
constexpr int MoreSyllablesThanSpace = 586;
constexpr int NothingToCopy = 587;
constexpr int NothingToShift = 588;
constexpr int ShiftQuestion = 589;        // "%d": the units
constexpr int UnwritableCharacter = 991;  // "%s": the character
constexpr int LinesNotDivided = 992;      // "%s": the lines
constexpr int CannotReadFile = 993;       // "%s": the path
constexpr int CannotWriteFile = 994;      // "%s": the path
constexpr int SyllableTooLong = 995;
// Captions of the event list's pop-up menu.
constexpr int EditCaption = 919;
constexpr int InsertCaption = 920;
constexpr int DeleteCaption = 921;
// Edit > Undo and Redo.
constexpr int HistoryUndo = 880;
constexpr int HistoryRedo = 881;
constexpr int HistoryUndoNamed = 882;  // "%s": the change
constexpr int HistoryRedoNamed = 883;
constexpr int HistoryValues = 884;
constexpr int HistoryInsert = 885;
constexpr int HistoryDelete = 886;
constexpr int HistoryEdit = 887;
// Syllables on notes, lyrics as LRC.
constexpr int OnNotes = 888;
constexpr int OnNotesHint = 889;
constexpr int SyllablesWithoutNote = 890;  // "%d" how many, "%s" the first
constexpr int NotesWithoutSyllable = 891;  // "%d"
constexpr int NoNotesInRange = 892;
constexpr int ExportLyricsLrc = 893;
constexpr int SongHasNoLyrics = 894;
constexpr int OnNotesOverLyrics = 895;  // "%d": the lyrics already in the range

// The multi-editor's toolbar captions, which also name its undo steps.
constexpr int RollTranspose = 562;
constexpr int RollGateTime = 563;
constexpr int RollCopy = 564;
constexpr int RollDelete = 565;
constexpr int RollCopyRange = 567;
constexpr int RollCutRange = 568;
// Names of undo steps made with the mouse and in the note windows.
constexpr int StepInsertNote = 940;
constexpr int StepDeleteNote = 941;
constexpr int StepMoveNote = 942;
constexpr int StepMarker = 943;
constexpr int StepController = 944;
constexpr int StepVoice = 945;
constexpr int StepChannelMode = 946;
constexpr int StepRescale = 947;
constexpr int StepVelocities = 948;
constexpr int StepEditOf = 949;  // "%s": what was edited ("SysEx edit")

// The multi-editor's editing and its range data-entry dialog.
constexpr int Selector = 558;
constexpr int Tolerance = 559;
constexpr int QuantizeCaption = 569;
constexpr int InsertSuffix = 570;        // voice selection caption: " - insert"
constexpr int EditSuffix = 571;          // " - edit"
constexpr int RightButtonForVoice = 572;
constexpr int CutRangeQuestion = 573;    // "%s" twice: from and thru bar
constexpr int PasteRangeQuestion = 576;  // "%s" three times: from, thru, target bar
constexpr int DataEnter = 600;
constexpr int CopyPanel = 601;
constexpr int GateTimePanel = 602;
constexpr int TransposePanel = 603;
constexpr int Options = 604;
constexpr int TargetBar = 605;
constexpr int TargetChannel = 606;
constexpr int DeletePanel = 607;
constexpr int JoinControllers = 608;
constexpr int PitchFromThru = 609;
constexpr int GateTimeFromThru = 610;
constexpr int GateTimeValue = 611;
constexpr int Absolutely = 612;
constexpr int TranspositionValue = 613;

// The mixing console and the voice editor.
constexpr int VoiceEditorCaption = 400;  // followed by the channel number
constexpr int VoiceSelectionGroup = 401;
constexpr int MixerMaster = 414;
constexpr int VoiceType = 421;
constexpr int MixerCaption = 430;
constexpr int MixerApplied = 434;
constexpr int MixerNotWritten = 437;     // "%s": what was not written
constexpr int VelocityPitch = 446;
constexpr int EnableDetails = 447;
constexpr int MixerVolume = 470;  // the four fader modes: volume, reverb, chorus, variation
constexpr int MixerMaxVelocity = 474;  // the five row labels: velocity max, average, min; high and low note

// The channels manager and the drum and note splitter.
constexpr int ChannelsManagerCaption = 640;
constexpr int MergeOptionsCaption = 641;
constexpr int TranspositionErrors = 643;
constexpr int EdgeNotesQuestion = 644;
constexpr int SemitonesLabel = 645;
constexpr int PocketEmpty = 646;
constexpr int HighNoteRow = 657;
constexpr int LowNoteRow = 658;
constexpr int BlackKeysRow = 659;
constexpr int DrumSplitterCaption = 650;
constexpr int NoteSplitterCaption = 651;
constexpr int DrumKitChannel = 652;   // "%d": the source channel 1-16
constexpr int NotesChannel = 653;     // "%d": the source channel 1-16
constexpr int TemplatesGroup = 654;
constexpr int FreeChannelsGroup = 655;
constexpr int OccurrencesGroup = 656;
constexpr int SplitDone = 160;
// Timed lyrics in and out (core/karaoke/TimedLyrics.h names the readers' faults).
constexpr int ImportLyrics = 1211;
constexpr int ExportLyrics = 1212;
constexpr int KaraokeConvention = 1213;
constexpr int ConventionSoft = 1214;
constexpr int ConventionRp017 = 1215;
constexpr int SnapToMelody = 1216;
constexpr int SnapTolerance = 1217;
constexpr int ReplaceLyrics = 1218;
constexpr int LyricsImported = 1219;  // "%d" syllables, "%d" snapped
constexpr int ShiftTiming = 1220;
constexpr int ShiftFromSelected = 1221;
constexpr int Milliseconds = 1222;
constexpr int Ticks = 1223;
constexpr int TimedLyricsFilter = 1224;
constexpr int EnhancedLrcFilter = 1225;
constexpr int UltraStarFilter = 1226;
constexpr int AssFilter = 1227;
constexpr int SyllablesShifted = 1228;
constexpr int SyllablesRewritten = 1229;
constexpr int ImportTimedLyrics = 1230;

// The singer's view and "test from here" on the karaoke page.
constexpr int SingerView = 1100;
constexpr int NoLyrics = 1101;
constexpr int TestFromHere = 1102;
constexpr int TestFromHereHint = 1103;
constexpr int SecondsBefore = 1104;
constexpr int SingerLines = 1105;
constexpr int SungColour = 1106;
constexpr int ToSingColour = 1107;
constexpr int SingerBackground = 1108;
constexpr int SingerFont = 1109;
constexpr int FullScreen = 1110;
constexpr int CloseView = 1111;

// File > Export video.
constexpr int ExportVideoCaption = 1300;
constexpr int ExportVideoButton = 1301;
constexpr int VideoSizeLabel = 1302;
constexpr int VideoFpsLabel = 1303;
constexpr int VideoColourLabel = 1304;
constexpr int VideoPictureLabel = 1305;
constexpr int VideoFileLabel = 1306;
constexpr int VideoNoFile = 1307;
constexpr int VideoTimeLeft = 1308;   // "%1": minutes:seconds
constexpr int VideoDone = 1309;       // "%1" file, "%2" frames, "%3" seconds
constexpr int VideoFailed = 1310;     // "%1": the reason
constexpr int VideoNoLyrics = 1311;
// Window texts shared by several windows, hints and the no-sound causes.
constexpr int BarFrom = 2600;
constexpr int PlayFromStart = 2601;
constexpr int Solo = 2602;
constexpr int AllShort = 2603;
constexpr int ChannelN = 2604;          // "%1": the channel number
constexpr int GridNote = 2605;
constexpr int OctaveUp = 2606;
constexpr int OctaveDown = 2607;
constexpr int ZoomIn = 2608;
constexpr int ZoomOut = 2609;
constexpr int DragPitchValue = 2610;
constexpr int DragTime = 2611;
constexpr int NoteOffCaption = 2612;
constexpr int AutoKeyboardRange = 2613;
constexpr int Pitch = 2614;
constexpr int VelocityCaption = 2615;
constexpr int GateTime = 2616;
constexpr int Link = 2617;
constexpr int VoiceMode = 2618;
constexpr int DrumMode = 2619;
constexpr int ChannelMode = 2620;
constexpr int GridFree = 2621;          // 2621..2626: the multi-editor's grid choices
constexpr int DrawNotesHint = 2627;
constexpr int LouderSofter = 2630;
constexpr int CheckAllChannels = 2631;
constexpr int InvertChecks = 2632;
constexpr int PlayAllChannels = 2633;
constexpr int PlayCheckedChannels = 2634;
constexpr int MultiShort = 2635;
constexpr int LateProgramChange = 2636;
constexpr int SilentPlay = 2637;
constexpr int SoundingMute = 2638;
constexpr int TransposeUp = 2640;
constexpr int TransposeDown = 2641;
constexpr int Transpose = 2642;
constexpr int Octave = 2643;
constexpr int DoubleClickZero = 2645;
constexpr int AverageHint = 2646;
constexpr int Reset = 2647;
constexpr int SplitPolish = 2650;
constexpr int SplitEnglish = 2651;
constexpr int Copy = 2652;
constexpr int ShiftTimingHint = 2653;
constexpr int FromSyllable = 2654;
constexpr int AboutText = 2655;
constexpr int Language = 2656;
constexpr int LanguageAtNextStart = 2657;
constexpr int SaveAsCaption = 2658;
constexpr int OkCaption = 2659;
constexpr int NoSoundFont = 2660;
constexpr int SoundFontUnreadable = 2661;  // "%1": the file
constexpr int NoAudioDriver = 2662;
constexpr int SynthNotStarted = 2663;
constexpr int UnknownAudioDriver = 2664;   // "%1": the driver
constexpr int MidiPortNotOpened = 2665;    // "%1": the port
constexpr int NoMidiSystem = 2666;
constexpr int LyricsFileLabel = 2667;
constexpr int LyricsImportedReplaced = 2668;  // "%d" imported, "%d" snapped, "%d" replaced
constexpr int Browse = 2669;
constexpr int PlayerJumpBack = 2670;  // 2670..2681: the player buttons' hints
constexpr int PlayerPlay = 2671;
constexpr int PlayerPlayRange = 2672;
constexpr int PlayerPause = 2673;
constexpr int PlayerResume = 2674;
constexpr int PlayerStop = 2675;
constexpr int PlayerSlow = 2676;
constexpr int PlayerFast = 2677;
constexpr int PlayerPlayFromBar = 2678;
constexpr int PlayerPlaySolo = 2679;
constexpr int PlayerPlayAll = 2680;
constexpr int PlayerPlayChannel = 2681;
constexpr int ChannelBin = 2682;
constexpr int FixMoveStep = 2683;     // the undo steps of the karaoke checker's fixes
constexpr int FixRemoveStep = 2684;
constexpr int FixAllMoveStep = 2685;
constexpr int FixAllRemoveStep = 2686;
constexpr int DrumsName = 2687;
constexpr int PlayPause = 2688;
constexpr int PlaybackMenu = 2689;
// Texts of the channel, event, GS and range windows.
constexpr int Invert = 2701;
constexpr int PitchBendColon = 2702;
constexpr int Legato = 2703;
constexpr int PolyAfterColon = 2704;
constexpr int ChanAfterColon = 2705;
constexpr int CcModColon = 2706;
constexpr int AutoCaption = 2707;
constexpr int ChordName = 2708;
constexpr int ChordsByNotes = 2709;
constexpr int TickN = 2710;
constexpr int MinMaxN = 2711;
constexpr int MaxN = 2712;
constexpr int DoubleClickBack = 2713;
constexpr int DefaultShort = 2714;
constexpr int DoubleClickSong = 2715;
constexpr int DrumModeCaption = 2716;
constexpr int VoiceModeCaption = 2717;
constexpr int NextLine = 2718;
constexpr int ReverbChorus = 2719;
constexpr int Reverb = 2720;
constexpr int Chorus = 2721;
constexpr int ImportExport = 2722;
constexpr int Import = 2723;
constexpr int Export = 2724;
constexpr int SysExHexTab = 2725;
constexpr int ScaleOctaveTab = 2726;
constexpr int GlobalReverbTab = 2727;
constexpr int GlobalChorusTab = 2728;
constexpr int MasterTab = 2729;
constexpr int Search = 2730;
constexpr int ValueCents = 2731;
constexpr int TypeLabel = 2732;
constexpr int TimeLabel = 2733;
constexpr int MasterVolume = 2734;
constexpr int MasterFineTune = 2735;
constexpr int MasterCoarseTune = 2736;
constexpr int RevShort = 2737;
constexpr int ThruShort = 2738;
constexpr int MaxShort = 2739;
constexpr int VoiceItem = 2740;
constexpr int Drum1Item = 2741;
constexpr int Drum2Item = 2742;
constexpr int KeyMajor = 2743;
constexpr int KeyMinor = 2744;
constexpr int Grid32nd = 2750;
constexpr int Grid64th = 2751;
constexpr int ControllerLaneNames = 2752;  // 2752..2782: the multi-editor's controller lanes, pitch bend last
}  // namespace msg
