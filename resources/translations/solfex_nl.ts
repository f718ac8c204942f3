<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="403">
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message id="430">
        <source>Mixing console</source>
        <translation>Mengpaneel</translation>
    </message>
    <message id="500">
        <source>Vocal Harmony Creator</source>
        <translation>Vocale-harmoniemaker</translation>
    </message>
    <message id="560">
        <source>Multieditor</source>
        <translation>Multi-editor</translation>
    </message>
    <message id="593">
        <source>Lyric formatting</source>
        <translation>Songtekst opmaken</translation>
    </message>
    <message id="624">
        <source>Save text</source>
        <translation>Tekst opslaan</translation>
    </message>
    <message id="630">
        <source>Karaoke editor</source>
        <translation>Karaoke-editor</translation>
    </message>
    <message id="640">
        <source>Channels manager</source>
        <translation>Kanalenbeheer</translation>
    </message>
    <message id="705">
        <source>Modify song tempo</source>
        <translation>Tempo van het nummer wijzigen</translation>
    </message>
    <message id="750">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="900">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="901">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="902">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="903">
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="904">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="905">
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message id="906">
        <source>Validation SMF</source>
        <translation>SMF-validatie</translation>
    </message>
    <message id="909">
        <source>Remove duplicate notes</source>
        <translation>Dubbele noten verwijderen</translation>
    </message>
    <message id="910">
        <source>Gate Time correct</source>
        <translation>Gate-time corrigeren</translation>
    </message>
    <message id="912">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="913">
        <source>Validation</source>
        <translation>Validatie</translation>
    </message>
    <message id="914">
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message id="915">
        <source>Background color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message id="916">
        <source>Font color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message id="917">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="918">
        <source>Manual</source>
        <translation>Handleiding</translation>
    </message>
    <message id="919">
        <source>Edit   [Enter]</source>
        <translation>Bewerken   [Enter]</translation>
    </message>
    <message id="920">
        <source>Insert [Insert]</source>
        <translation>Invoegen [Insert]</translation>
    </message>
    <message id="921">
        <source>Delete [Delete]</source>
        <translation>Verwijderen [Delete]</translation>
    </message>
    <message id="925">
        <source>Events list</source>
        <translation>Gebeurtenissenlijst</translation>
    </message>
    <message id="927">
        <source>Remove diacritics chars</source>
        <translation>Diakritische tekens verwijderen</translation>
    </message>
    <message id="928">
        <source>Text to Lyric converter</source>
        <translation>Tekst-naar-Lyric-converter</translation>
    </message>
    <message id="929">
        <source>Super Revoice execute</source>
        <translation>Super Revoice uitvoeren</translation>
    </message>
    <message id="930">
        <source>Super Revoice</source>
        <translation>Super Revoice</translation>
    </message>
    <message id="950">
        <source>no System Exclusive definition file!</source>
        <translation>geen System Exclusive-definitiebestand!</translation>
    </message>
    <message id="951">
        <source>no Voice map, please make the settings!</source>
        <translation>geen klankenoverzicht, stel dit eerst in!</translation>
    </message>
    <message id="952">
        <source>Event not found.</source>
        <translation>Gebeurtenis niet gevonden.</translation>
    </message>
    <message id="953">
        <source>File type:</source>
        <translation>Bestandstype:</translation>
    </message>
    <message id="954">
        <source>Tracks count: </source>
        <translation>Aantal sporen: </translation>
    </message>
    <message id="955">
        <source>You can open only one file!</source>
        <translation>U kunt maar één bestand openen!</translation>
    </message>
    <message id="956">
        <source>The file was modified, you want to save?</source>
        <translation>Het bestand is gewijzigd, wilt u het opslaan?</translation>
    </message>
    <message id="957">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="958">
        <source>If you want to open a midi file, please stop playing.</source>
        <translation>Als u een midi-bestand wilt openen, stop dan eerst het afspelen.</translation>
    </message>
    <message id="960">
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message id="961">
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message id="962">
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message id="963">
        <source>Unknown MIDI event</source>
        <translation>Onbekende MIDI-gebeurtenis</translation>
    </message>
    <message id="964">
        <source>Unknown META event</source>
        <translation>Onbekende META-gebeurtenis</translation>
    </message>
    <message id="976">
        <source>Style files of Yamaha %sMidi and karaoke files (SMF) %s</source>
        <translation>Yamaha-stijlbestanden %sMidi- en karaokebestanden (SMF) %s</translation>
    </message>
</context>
</TS>
