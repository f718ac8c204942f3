<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="403">
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message id="430">
        <source>Mixing console</source>
        <translation>Konsola mikserska</translation>
    </message>
    <message id="500">
        <source>Vocal Harmony Creator</source>
        <translation>Kreator harmonii wokalnej</translation>
    </message>
    <message id="560">
        <source>Multieditor</source>
        <translation>Multiedytor</translation>
    </message>
    <message id="593">
        <source>Lyric formatting</source>
        <translation>Formatowanie tekstu</translation>
    </message>
    <message id="624">
        <source>Save text</source>
        <translation>Zapisz tekst</translation>
    </message>
    <message id="630">
        <source>Karaoke editor</source>
        <translation>Edytor karaoke</translation>
    </message>
    <message id="640">
        <source>Channels manager</source>
        <translation>Menedżer ścieżek</translation>
    </message>
    <message id="705">
        <source>Modify song tempo</source>
        <translation>Zmień tempo utworu</translation>
    </message>
    <message id="750">
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message id="900">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="901">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="902">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="903">
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message id="904">
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message id="905">
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message id="906">
        <source>Validation SMF</source>
        <translation>Walidacja SMF</translation>
    </message>
    <message id="909">
        <source>Remove duplicate notes</source>
        <translation>Usuń zdublowane nuty</translation>
    </message>
    <message id="910">
        <source>Gate Time correct</source>
        <translation>Korekta Gate Time</translation>
    </message>
    <message id="912">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="913">
        <source>Validation</source>
        <translation>Walidacja</translation>
    </message>
    <message id="914">
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message id="915">
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message id="916">
        <source>Font color</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message id="917">
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message id="918">
        <source>Manual</source>
        <translation>Instrukcja</translation>
    </message>
    <message id="919">
        <source>Edit   [Enter]</source>
        <translation>Edytuj   [Enter]</translation>
    </message>
    <message id="920">
        <source>Insert [Insert]</source>
        <translation>Wstaw [Insert]</translation>
    </message>
    <message id="921">
        <source>Delete [Delete]</source>
        <translation>Usuń [Delete]</translation>
    </message>
    <message id="925">
        <source>Events list</source>
        <translation>Lista zdarzeń</translation>
    </message>
    <message id="927">
        <source>Remove diacritics chars</source>
        <translation>Usuń znaki diakrytyczne</translation>
    </message>
    <message id="928">
        <source>Text to Lyric converter</source>
        <translation>Konwerter tekstu na Lyric</translation>
    </message>
    <message id="929">
        <source>Super Revoice execute</source>
        <translation>Wykonaj Super Revoice</translation>
    </message>
    <message id="930">
        <source>Super Revoice</source>
        <translation>Super Revoice</translation>
    </message>
    <message id="950">
        <source>no System Exclusive definition file!</source>
        <translation>brak pliku definicji System Exclusive!</translation>
    </message>
    <message id="951">
        <source>no Voice map, please make the settings!</source>
        <translation>brak mapy brzmień, proszę wykonać ustawienia!</translation>
    </message>
    <message id="952">
        <source>Event not found.</source>
        <translation>Nie znaleziono zdarzenia.</translation>
    </message>
    <message id="953">
        <source>File type:</source>
        <translation>Typ pliku:</translation>
    </message>
    <message id="954">
        <source>Tracks count: </source>
        <translation>Liczba ścieżek: </translation>
    </message>
    <message id="955">
        <source>You can open only one file!</source>
        <translation>Można otworzyć tylko jeden plik!</translation>
    </message>
    <message id="956">
        <source>The file was modified, you want to save?</source>
        <translation>Plik został zmieniony, czy chcesz go zapisać?</translation>
    </message>
    <message id="957">
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message id="958">
        <source>If you want to open a midi file, please stop playing.</source>
        <translation>Jeśli chcesz otworzyć plik midi, zatrzymaj odtwarzanie.</translation>
    </message>
    <message id="960">
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message id="961">
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message id="962">
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message id="963">
        <source>Unknown MIDI event</source>
        <translation>Nieznane zdarzenie MIDI</translation>
    </message>
    <message id="964">
        <source>Unknown META event</source>
        <translation>Nieznane zdarzenie META</translation>
    </message>
    <message id="976">
        <source>Style files of Yamaha %sMidi and karaoke files (SMF) %s</source>
        <translation>Pliki stylów Yamaha %sPliki midi i karaoke (SMF) %s</translation>
    </message>
</context>
</TS>
