<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="403">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="430">
        <source>Mixing console</source>
        <translation>Mixing console</translation>
    </message>
    <message id="500">
        <source>Vocal Harmony Creator</source>
        <translation>Vocal Harmony Creator</translation>
    </message>
    <message id="560">
        <source>Multieditor</source>
        <translation>Multieditor</translation>
    </message>
    <message id="593">
        <source>Lyric formatting</source>
        <translation>Lyric formatting</translation>
    </message>
    <message id="624">
        <source>Save text</source>
        <translation>Save text</translation>
    </message>
    <message id="630">
        <source>Karaoke editor</source>
        <translation>Karaoke editor</translation>
    </message>
    <message id="640">
        <source>Channels manager</source>
        <translation>Channels manager</translation>
    </message>
    <message id="705">
        <source>Modify song tempo</source>
        <translation>Modify song tempo</translation>
    </message>
    <message id="750">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="900">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="901">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="902">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="903">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="904">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="905">
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message id="906">
        <source>Validation SMF</source>
        <translation>Validation SMF</translation>
    </message>
    <message id="909">
        <source>Remove duplicate notes</source>
        <translation>Remove duplicate notes</translation>
    </message>
    <message id="910">
        <source>Gate Time correct</source>
        <translation>Gate Time correct</translation>
    </message>
    <message id="912">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="913">
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message id="914">
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message id="915">
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message id="916">
        <source>Font color</source>
        <translation>Font color</translation>
    </message>
    <message id="917">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="918">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="919">
        <source>Edit   [Enter]</source>
        <translation>Edit   [Enter]</translation>
    </message>
    <message id="920">
        <source>Insert [Insert]</source>
        <translation>Insert [Insert]</translation>
    </message>
    <message id="921">
        <source>Delete [Delete]</source>
        <translation>Delete [Delete]</translation>
    </message>
    <message id="925">
        <source>Events list</source>
        <translation>Events list</translation>
    </message>
    <message id="927">
        <source>Remove diacritics chars</source>
        <translation>Remove diacritics chars</translation>
    </message>
    <message id="928">
        <source>Text to Lyric converter</source>
        <translation>Text to Lyric converter</translation>
    </message>
    <message id="929">
        <source>Super Revoice execute</source>
        <translation>Super Revoice execute</translation>
    </message>
    <message id="930">
        <source>Super Revoice</source>
        <translation>Super Revoice</translation>
    </message>
    <message id="950">
        <source>no System Exclusive definition file!</source>
        <translation>no System Exclusive definition file!</translation>
    </message>
    <message id="951">
        <source>no Voice map, please make the settings!</source>
        <translation>no Voice map, please make the settings!</translation>
    </message>
    <message id="952">
        <source>Event not found.</source>
        <translation>Event not found.</translation>
    </message>
    <message id="953">
        <source>File type:</source>
        <translation>File type:</translation>
    </message>
    <message id="954">
        <source>Tracks count: </source>
        <translation>Tracks count: </translation>
    </message>
    <message id="955">
        <source>You can open only one file!</source>
        <translation>You can open only one file!</translation>
    </message>
    <message id="956">
        <source>The file was modified, you want to save?</source>
        <translation>The file was modified, you want to save?</translation>
    </message>
    <message id="957">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="958">
        <source>If you want to open a midi file, please stop playing.</source>
        <translation>If you want to open a midi file, please stop playing.</translation>
    </message>
    <message id="960">
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message id="961">
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message id="962">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="963">
        <source>Unknown MIDI event</source>
        <translation>Unknown MIDI event</translation>
    </message>
    <message id="964">
        <source>Unknown META event</source>
        <translation>Unknown META event</translation>
    </message>
    <message id="976">
        <source>Style files of Yamaha %sMidi and karaoke files (SMF) %s</source>
        <translation>Style files of Yamaha %sMidi and karaoke files (SMF) %s</translation>
    </message>
</context>
</TS>
