<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="403">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="430">
        <source>Mixing console</source>
        <translation>Mischpult</translation>
    </message>
    <message id="500">
        <source>Vocal Harmony Creator</source>
        <translation>Vokalharmonie-Generator</translation>
    </message>
    <message id="560">
        <source>Multieditor</source>
        <translation>Multieditor</translation>
    </message>
    <message id="593">
        <source>Lyric formatting</source>
        <translation>Liedtext formatieren</translation>
    </message>
    <message id="624">
        <source>Save text</source>
        <translation>Text speichern</translation>
    </message>
    <message id="630">
        <source>Karaoke editor</source>
        <translation>Karaoke-Editor</translation>
    </message>
    <message id="640">
        <source>Channels manager</source>
        <translation>Kanalmanager</translation>
    </message>
    <message id="705">
        <source>Modify song tempo</source>
        <translation>Songtempo ändern</translation>
    </message>
    <message id="750">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="900">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="901">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="902">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="903">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="904">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="905">
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message id="906">
        <source>Validation SMF</source>
        <translation>SMF-Validierung</translation>
    </message>
    <message id="909">
        <source>Remove duplicate notes</source>
        <translation>Doppelte Noten entfernen</translation>
    </message>
    <message id="910">
        <source>Gate Time correct</source>
        <translation>Gate-Time-Korrektur</translation>
    </message>
    <message id="912">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="913">
        <source>Validation</source>
        <translation>Validierung</translation>
    </message>
    <message id="914">
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message id="915">
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message id="916">
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message id="917">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="918">
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message id="919">
        <source>Edit   [Enter]</source>
        <translation>Bearbeiten   [Enter]</translation>
    </message>
    <message id="920">
        <source>Insert [Insert]</source>
        <translation>Einfügen [Insert]</translation>
    </message>
    <message id="921">
        <source>Delete [Delete]</source>
        <translation>Löschen [Delete]</translation>
    </message>
    <message id="925">
        <source>Events list</source>
        <translation>Ereignisliste</translation>
    </message>
    <message id="927">
        <source>Remove diacritics chars</source>
        <translation>Diakritische Zeichen entfernen</translation>
    </message>
    <message id="928">
        <source>Text to Lyric converter</source>
        <translation>Text-zu-Lyric-Konverter</translation>
    </message>
    <message id="929">
        <source>Super Revoice execute</source>
        <translation>Super Revoice ausführen</translation>
    </message>
    <message id="930">
        <source>Super Revoice</source>
        <translation>Super Revoice</translation>
    </message>
    <message id="950">
        <source>no System Exclusive definition file!</source>
        <translation>keine System-Exclusive-Definitionsdatei!</translation>
    </message>
    <message id="951">
        <source>no Voice map, please make the settings!</source>
        <translation>keine Klangtabelle, bitte die Einstellungen vornehmen!</translation>
    </message>
    <message id="952">
        <source>Event not found.</source>
        <translation>Ereignis nicht gefunden.</translation>
    </message>
    <message id="953">
        <source>File type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message id="954">
        <source>Tracks count: </source>
        <translation>Anzahl der Spuren: </translation>
    </message>
    <message id="955">
        <source>You can open only one file!</source>
        <translation>Sie können nur eine Datei öffnen!</translation>
    </message>
    <message id="956">
        <source>The file was modified, you want to save?</source>
        <translation>Die Datei wurde geändert, möchten Sie sie speichern?</translation>
    </message>
    <message id="957">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="958">
        <source>If you want to open a midi file, please stop playing.</source>
        <translation>Wenn Sie eine MIDI-Datei öffnen möchten, stoppen Sie bitte die Wiedergabe.</translation>
    </message>
    <message id="960">
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message id="961">
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message id="962">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="963">
        <source>Unknown MIDI event</source>
        <translation>Unbekanntes MIDI-Ereignis</translation>
    </message>
    <message id="964">
        <source>Unknown META event</source>
        <translation>Unbekanntes META-Ereignis</translation>
    </message>
    <message id="976">
        <source>Style files of Yamaha %sMidi and karaoke files (SMF) %s</source>
        <translation>Yamaha-Styledateien %sMIDI- und Karaokedateien (SMF) %s</translation>
    </message>
</context>
</TS>
