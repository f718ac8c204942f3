<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="100">
        <source>during opening the file unknown error occurred</source>
        <translation>podczas otwierania pliku wystąpił nieznany błąd</translation>
    </message>
    <message id="101">
        <source>track of the file is corrupted</source>
        <translation>ścieżka pliku jest uszkodzona</translation>
    </message>
    <message id="102">
        <source>the midi file was opened: </source>
        <translation>otwarto plik midi: </translation>
    </message>
    <message id="103">
        <source>the midi file without of  midi track</source>
        <translation>plik midi bez ścieżki midi</translation>
    </message>
    <message id="104">
        <source>unsupported file format</source>
        <translation>nieobsługiwany format pliku</translation>
    </message>
    <message id="105">
        <source>the file is corrupted</source>
        <translation>plik jest uszkodzony</translation>
    </message>
    <message id="106">
        <source>incompatible file</source>
        <translation>niezgodny plik</translation>
    </message>
    <message id="107">
        <source>no access to the file</source>
        <translation>brak dostępu do pliku</translation>
    </message>
    <message id="109">
        <source>the style file was opened: </source>
        <translation>otwarto plik stylu: </translation>
    </message>
    <message id="115">
        <source>the midi track contains unknown or incorrect data</source>
        <translation>ścieżka midi zawiera nieznane lub błędne dane</translation>
    </message>
    <message id="116">
        <source>the style file was saved successfully</source>
        <translation>plik stylu został zapisany</translation>
    </message>
    <message id="117">
        <source>during saving the file an error occurred</source>
        <translation>podczas zapisywania pliku wystąpił błąd</translation>
    </message>
    <message id="118">
        <source>no access to the file, file was not saved</source>
        <translation>brak dostępu do pliku, plik nie został zapisany</translation>
    </message>
    <message id="119">
        <source>the file is corrupted, file was not saved</source>
        <translation>plik jest uszkodzony, plik nie został zapisany</translation>
    </message>
    <message id="120">
        <source>the midi file was saved successfully</source>
        <translation>plik midi został zapisany</translation>
    </message>
    <message id="121">
        <source>encoding SMF0 completed successfully</source>
        <translation>kodowanie SMF0 zakończone pomyślnie</translation>
    </message>
    <message id="122">
        <source>error: SMF0 encoder - too small buffer for the track</source>
        <translation>błąd: koder SMF0 - za mały bufor dla ścieżki</translation>
    </message>
    <message id="123">
        <source>error: SMF0 encoder - negative value DetaTime or Event length</source>
        <translation>błąd: koder SMF0 - ujemna wartość DeltaTime lub długości zdarzenia</translation>
    </message>
    <message id="124">
        <source>the style file was saved, no CASM data</source>
        <translation>plik stylu został zapisany, brak danych CASM</translation>
    </message>
    <message id="125">
        <source>the marker end of track appeared earlier than it should</source>
        <translation>znacznik końca ścieżki pojawił się wcześniej niż powinien</translation>
    </message>
    <message id="126">
        <source>lack the marker end of track</source>
        <translation>brak znacznika końca ścieżki</translation>
    </message>
    <message id="127">
        <source>untypical end of track</source>
        <translation>nietypowy koniec ścieżki</translation>
    </message>
    <message id="128">
        <source>converter SMF to MTrk, errors occurred in the tracks</source>
        <translation>konwerter SMF do MTrk, w ścieżkach wystąpiły błędy</translation>
    </message>
    <message id="129">
        <source>SInt</source>
        <translation>SInt</translation>
    </message>
    <message id="130">
        <source>the file is too large (over 64 MB), it was not opened</source>
        <translation>plik jest za duży (ponad 64 MB), nie został otwarty</translation>
    </message>
    <message id="140">
        <source>transposition was done - range: %s, channel: %d, notes from %d thru %d</source>
        <translation>transpozycja wykonana - zakres: %s, kanał: %d, nuty od %d do %d</translation>
    </message>
    <message id="141">
        <source>transposition wasn't done, pitch of notes outside the scale - section: %s, channel: %d</source>
        <translation>transpozycji nie wykonano, wysokość nut poza skalą - sekcja: %s, kanał: %d</translation>
    </message>
    <message id="142">
        <source>transposition was done - range from: %d thru: %d, channel: %d, notes from %d thru %d</source>
        <translation>transpozycja wykonana - zakres od: %d do: %d, kanał: %d, nuty od %d do %d</translation>
    </message>
    <message id="143">
        <source>transposition wasn't done, pitch of notes outside the scale - range from: %d thru %d, channel: %d</source>
        <translation>transpozycji nie wykonano, wysokość nut poza skalą - zakres od: %d do %d, kanał: %d</translation>
    </message>
    <message id="144">
        <source>Gate Time was modified - range from: %d thru: %d, channel: %d, notes from %d thru %d, amount of notes: %d</source>
        <translation>zmieniono Gate Time - zakres od: %d do: %d, kanał: %d, nuty od %d do %d, liczba nut: %d</translation>
    </message>
    <message id="145">
        <source>Velocity was modified - range: %s, channel: %d, notes from %d thru %d</source>
        <translation>zmieniono dynamikę - zakres: %s, kanał: %d, nuty od %d do %d</translation>
    </message>
    <message id="146">
        <source>too much NoteOn ( %d ) - range: %s, channel: %d</source>
        <translation>za dużo NoteOn ( %d ) - zakres: %s, kanał: %d</translation>
    </message>
    <message id="147">
        <source>too much NoteOff ( %d ) - range: %s, channel: %d</source>
        <translation>za dużo NoteOff ( %d ) - zakres: %s, kanał: %d</translation>
    </message>
    <message id="148">
        <source>midi events were removed - range from: %d thru: %d, channel: %d, amount of notes: %d</source>
        <translation>usunięto zdarzenia midi - zakres od: %d do: %d, kanał: %d, liczba nut: %d</translation>
    </message>
    <message id="149">
        <source>midi events were copied - range from: %d thru: %d, channel: %d, target place: %d, target channel: %d</source>
        <translation>skopiowano zdarzenia midi - zakres od: %d do: %d, kanał: %d, miejsce docelowe: %d, kanał docelowy: %d</translation>
    </message>
    <message id="150">
        <source>for the removed note wasn't found NoteOff event</source>
        <translation>dla usuniętej nuty nie znaleziono zdarzenia NoteOff</translation>
    </message>
    <message id="151">
        <source>GateTime correction was done - Gate Time MAX: %d notes, Gate Time MIN: %d notes, redundant NoteOff were removed: %d notes</source>
        <translation>korekta GateTime wykonana - Gate Time MAX: %d nut, Gate Time MIN: %d nut, usunięto zbędnych NoteOff: %d nut</translation>
    </message>
    <message id="152">
        <source>during correction of GateTime an error occurred</source>
        <translation>podczas korekty GateTime wystąpił błąd</translation>
    </message>
    <message id="153">
        <source>were removed %d duplicates of notes</source>
        <translation>usunięto %d duplikatów nut</translation>
    </message>
    <message id="154">
        <source>during removing duplicates of notes an error occurred</source>
        <translation>podczas usuwania duplikatów nut wystąpił błąd</translation>
    </message>
    <message id="156">
        <source>merged channel %d and channel %d in range %s was done, recommend execute the 'Remove duplicate notes' function</source>
        <translation>połączono kanał %d i kanał %d w zakresie %s, zalecane wykonanie funkcji 'Usuń duplikaty nut'</translation>
    </message>
    <message id="157">
        <source>channel copying was done - range: %s, source channel: %d, target channel: %d</source>
        <translation>kopiowanie kanału wykonane - zakres: %s, kanał źródłowy: %d, kanał docelowy: %d</translation>
    </message>
    <message id="158">
        <source>channel moving was done - range: %s, source channel: %d, target channel: %d</source>
        <translation>przenoszenie kanału wykonane - zakres: %s, kanał źródłowy: %d, kanał docelowy: %d</translation>
    </message>
    <message id="159">
        <source>channel was removed - range: %s, number %d</source>
        <translation>kanał został usunięty - zakres: %s, numer %d</translation>
    </message>
    <message id="160">
        <source>splitting of channels was done - range: %s, source channel %d , target channel %d</source>
        <translation>podział kanałów wykonany - zakres: %s, kanał źródłowy %d , kanał docelowy %d</translation>
    </message>
    <message id="161">
        <source>modification tempo was done successfully</source>
        <translation>zmiana tempa wykonana pomyślnie</translation>
    </message>
    <message id="162">
        <source>the selective transpositions was done - range: %s, channel %d</source>
        <translation>selektywne transpozycje wykonane - zakres: %s, kanał %d</translation>
    </message>
    <message id="163">
        <source>gluing of notes was done - channel: %d, amount: %d</source>
        <translation>sklejanie nut wykonane - kanał: %d, liczba: %d</translation>
    </message>
    <message id="164">
        <source>the channel of chords has been added, amount of chords: %d</source>
        <translation>dodano kanał akordów, liczba akordów: %d</translation>
    </message>
    <message id="165">
        <source>quantization was done - range from: %d thru: %d, channel: %d, notes from %d thru %d, amount of notes: %d</source>
        <translation>kwantyzacja wykonana - zakres od: %d do: %d, kanał: %d, nuty od %d do %d, liczba nut: %d</translation>
    </message>
    <message id="166">
        <source>channels exchange was done - section: %s, channel: %d and channel: %d</source>
        <translation>zamiana kanałów wykonana - sekcja: %s, kanał: %d i kanał: %d</translation>
    </message>
    <message id="170">
        <source>were removed %d unnecessary notes</source>
        <translation>usunięto %d zbędnych nut</translation>
    </message>
    <message id="171">
        <source>were removed redundant controllers</source>
        <translation>usunięto zbędne kontrolery</translation>
    </message>
    <message id="172">
        <source>no dictionary, without dictionary Validation SMF function will not work!</source>
        <translation>brak słownika, bez słownika funkcja Walidacja SMF nie będzie działać!</translation>
    </message>
    <message id="173">
        <source>the 'Change NRPN to CC' (71, 72, 73, 74, 75) was done</source>
        <translation>zamiana 'NRPN na CC' (71, 72, 73, 74, 75) wykonana</translation>
    </message>
    <message id="174">
        <source>were changed %d RPN and %d NRPN to Exclusive</source>
        <translation>zamieniono %d RPN i %d NRPN na Exclusive</translation>
    </message>
    <message id="175">
        <source>were changed %d Exclusive to CC/PC</source>
        <translation>zamieniono %d Exclusive na CC/PC</translation>
    </message>
    <message id="176">
        <source>the 'Volume to Expression' was done</source>
        <translation>'Głośność na Ekspresję' wykonane</translation>
    </message>
    <message id="177">
        <source>were removed %d duplicates of controllers</source>
        <translation>usunięto %d duplikatów kontrolerów</translation>
    </message>
    <message id="178">
        <source>the 'Arrangement of initial controllers' was done</source>
        <translation>'Uporządkowanie kontrolerów początkowych' wykonane</translation>
    </message>
    <message id="180">
        <source>were copied events in the scope from: %d tick, thru: %d tick, to: %d tick</source>
        <translation>skopiowano zdarzenia w zakresie od: %d tick, do: %d tick, na: %d tick</translation>
    </message>
    <message id="181">
        <source>were removed events in the scope from: %d tick, thru: %d tick</source>
        <translation>usunięto zdarzenia w zakresie od: %d tick, do: %d tick</translation>
    </message>
    <message id="182">
        <source>were changed TEXT to LYRIC events</source>
        <translation>zamieniono zdarzenia TEXT na LYRIC</translation>
    </message>
    <message id="183">
        <source>were removed diacritics chars</source>
        <translation>usunięto znaki diakrytyczne</translation>
    </message>
    <message id="184">
        <source>'Lyric formatting' was done</source>
        <translation>'Formatowanie tekstu' wykonane</translation>
    </message>
    <message id="185">
        <source>modulators been removed - channel: %d, amount: %d</source>
        <translation>usunięto modulatory - kanał: %d, liczba: %d</translation>
    </message>
    <message id="187">
        <source>were changed %d other banks to banks of General Midi</source>
        <translation>zamieniono %d innych banków na banki General Midi</translation>
    </message>
    <message id="340">
        <source>Check karaoke</source>
        <translation>Sprawdź karaoke</translation>
    </message>
    <message id="341">
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message id="342">
        <source>warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message id="343">
        <source>note</source>
        <translation>uwaga</translation>
    </message>
    <message id="344">
        <source>Syllable %d ticks off the melody's nearest note</source>
        <translation>Sylaba o %d tików obok najbliższej nuty melodii</translation>
    </message>
    <message id="345">
        <source>Melody note without a syllable</source>
        <translation>Nuta melodii bez sylaby</translation>
    </message>
    <message id="346">
        <source>Second syllable on one note</source>
        <translation>Druga sylaba na tej samej nucie</translation>
    </message>
    <message id="347">
        <source>Syllables %d ms apart: too close to read</source>
        <translation>Sylaby %d ms od siebie: za blisko, by je przeczytać</translation>
    </message>
    <message id="348">
        <source>Empty syllable</source>
        <translation>Pusta sylaba</translation>
    </message>
    <message id="349">
        <source>A character the song's text cannot hold</source>
        <translation>Znak, którego tekst utworu nie może zapisać</translation>
    </message>
    <message id="350">
        <source>Line of %d characters: too long for the lyric view</source>
        <translation>Linia z %d znaków: za długa dla widoku tekstu</translation>
    </message>
    <message id="351">
        <source>Line shown %d ms before it is sung: too late to read</source>
        <translation>Linia widoczna %d ms przed śpiewem: za późno, by ją przeczytać</translation>
    </message>
    <message id="352">
        <source>%d melody notes outside the singable range (farthest %s)</source>
        <translation>%d nut melodii poza skalą głosu (najdalsza %s)</translation>
    </message>
    <message id="353">
        <source>Melody from %s to %s: %d semitones, too wide to sing</source>
        <translation>Melodia od %s do %s: %d półtonów, za szeroka do śpiewu</translation>
    </message>
    <message id="354">
        <source>Lyrics, but the melody has no notes</source>
        <translation>Tekst jest, ale melodia nie ma nut</translation>
    </message>
    <message id="355">
        <source>The song has no title (no @T tag, no sequence name)</source>
        <translation>Utwór nie ma tytułu (brak znacznika @T i nazwy sekwencji)</translation>
    </message>
    <message id="356">
        <source>Fix</source>
        <translation>Popraw</translation>
    </message>
    <message id="357">
        <source>Fix all of this kind</source>
        <translation>Popraw wszystkie tego rodzaju</translation>
    </message>
    <message id="358">
        <source>Melody: channel %d (as chosen)</source>
        <translation>Melodia: kanał %d (wybrany)</translation>
    </message>
    <message id="359">
        <source>Melody: channel %d (most syllables on its notes)</source>
        <translation>Melodia: kanał %d (najwięcej sylab na jego nutach)</translation>
    </message>
    <message id="360">
        <source>No melody channel</source>
        <translation>Brak kanału melodii</translation>
    </message>
    <message id="361">
        <source>%d errors, %d warnings, %d notes</source>
        <translation>błędy: %d, ostrzeżenia: %d, uwagi: %d</translation>
    </message>
    <message id="362">
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message id="363">
        <source>Severity</source>
        <translation>Waga</translation>
    </message>
    <message id="364">
        <source>Finding</source>
        <translation>Wynik</translation>
    </message>
    <message id="365">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="366">
        <source>Fix</source>
        <translation>Poprawka</translation>
    </message>
    <message id="367">
        <source>move to %s</source>
        <translation>przesuń na %s</translation>
    </message>
    <message id="368">
        <source>remove</source>
        <translation>usuń</translation>
    </message>
    <message id="369">
        <source>Thresholds</source>
        <translation>Progi</translation>
    </message>
    <message id="370">
        <source>On the note within 1/n</source>
        <translation>Na nucie w granicach 1/n</translation>
    </message>
    <message id="371">
        <source>Move at most 1/n</source>
        <translation>Przesuń najwyżej o 1/n</translation>
    </message>
    <message id="372">
        <source>Shortest gap (ms)</source>
        <translation>Najkrótszy odstęp (ms)</translation>
    </message>
    <message id="373">
        <source>Longest line (characters)</source>
        <translation>Najdłuższa linia (znaki)</translation>
    </message>
    <message id="374">
        <source>Reading time (ms)</source>
        <translation>Czas na czytanie (ms)</translation>
    </message>
    <message id="375">
        <source>Lowest key</source>
        <translation>Najniższy klawisz</translation>
    </message>
    <message id="376">
        <source>Highest key</source>
        <translation>Najwyższy klawisz</translation>
    </message>
    <message id="377">
        <source>Widest melody (semitones)</source>
        <translation>Najszersza melodia (półtony)</translation>
    </message>
    <message id="378">
        <source>Melody channel</source>
        <translation>Kanał melodii</translation>
    </message>
    <message id="379">
        <source>automatic</source>
        <translation>automatycznie</translation>
    </message>
    <message id="380">
        <source>Check the lyrics against the melody (F9)</source>
        <translation>Sprawdź tekst względem melodii (F9)</translation>
    </message>
    <message id="381">
        <source>Nothing to fix</source>
        <translation>Nie ma czego poprawiać</translation>
    </message>
    <message id="400">
        <source>Voice editor, channel: </source>
        <translation>Edytor brzmienia, kanał: </translation>
    </message>
    <message id="401">
        <source>Voice selection</source>
        <translation>Wybór brzmienia</translation>
    </message>
    <message id="403">
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message id="410">
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message id="412">
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message id="413">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="414">
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message id="420">
        <source>Voice selection, channel: </source>
        <translation>Wybór brzmienia, kanał: </translation>
    </message>
    <message id="421">
        <source>Voice type</source>
        <translation>Rodzaj brzmienia</translation>
    </message>
    <message id="422">
        <source>[PG] GM family</source>
        <translation>[PG] Rodzina GM</translation>
    </message>
    <message id="423">
        <source>[MSB,LSB] Variations</source>
        <translation>[MSB,LSB] Wariacje</translation>
    </message>
    <message id="425">
        <source>Drum banks</source>
        <translation>Banki perkusji</translation>
    </message>
    <message id="426">
        <source>Drum sets</source>
        <translation>Zestawy perkusyjne</translation>
    </message>
    <message id="430">
        <source>Mixing console</source>
        <translation>Konsola mikserska</translation>
    </message>
    <message id="431">
        <source>Was changed, you want to save?</source>
        <translation>Wprowadzono zmiany, czy je zapisać?</translation>
    </message>
    <message id="434">
        <source>mixing console - performed successfully</source>
        <translation>konsola mikserska - wykonano poprawnie</translation>
    </message>
    <message id="437">
        <source>mixing console - performed, but not written: %s</source>
        <translation>konsola mikserska - wykonano, ale nie zapisano: %s</translation>
    </message>
    <message id="440">
        <source>Velocity/Pitch editor, channel: </source>
        <translation>Edytor dynamiki/wysokości, kanał: </translation>
    </message>
    <message id="441">
        <source>Execute</source>
        <translation>Wykonaj</translation>
    </message>
    <message id="442">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="443">
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message id="444">
        <source>Layers</source>
        <translation>Warstwy</translation>
    </message>
    <message id="445">
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message id="446">
        <source>Velocity/Pitch</source>
        <translation>Dynamika/Wysokość</translation>
    </message>
    <message id="447">
        <source>Enable details</source>
        <translation>Włącz szczegóły</translation>
    </message>
    <message id="470">
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message id="471">
        <source>Reverb</source>
        <translation>Pogłos</translation>
    </message>
    <message id="472">
        <source>Chorus</source>
        <translation>Chorus</translation>
    </message>
    <message id="473">
        <source>Variation</source>
        <translation>Wariacja</translation>
    </message>
    <message id="474">
        <source>&lt; max Velo</source>
        <translation>&lt; maks. dyn.</translation>
    </message>
    <message id="475">
        <source>&lt; ave Velo</source>
        <translation>&lt; śr. dyn.</translation>
    </message>
    <message id="476">
        <source>&lt; min Velo</source>
        <translation>&lt; min. dyn.</translation>
    </message>
    <message id="477">
        <source>&lt; high Note</source>
        <translation>&lt; najwyższa</translation>
    </message>
    <message id="478">
        <source>&lt; low Note</source>
        <translation>&lt; najniższa</translation>
    </message>
    <message id="500">
        <source>Vocal Harmony Creator</source>
        <translation>Kreator harmonii wokalnej</translation>
    </message>
    <message id="501">
        <source>Vocoder</source>
        <translation>Vocoder</translation>
    </message>
    <message id="502">
        <source>Do not make legato if pause between notes is higher than:</source>
        <translation>Nie rób legato, jeśli pauza między nutami jest większa niż:</translation>
    </message>
    <message id="503">
        <source>Extend duration of note to the nearest value for the notes without legato</source>
        <translation>Wydłuż nuty bez legato do najbliższej wartości rytmicznej</translation>
    </message>
    <message id="504">
        <source>Gluing</source>
        <translation>Sklejanie</translation>
    </message>
    <message id="505">
        <source>Connect adjacent notes to one note</source>
        <translation>Połącz sąsiadujące nuty w jedną nutę</translation>
    </message>
    <message id="506">
        <source>Controllers</source>
        <translation>Kontrolery</translation>
    </message>
    <message id="507">
        <source>Remove controllers of modulate from the channel</source>
        <translation>Usuń z kanału kontrolery modulacji</translation>
    </message>
    <message id="508">
        <source>present</source>
        <translation>obecne</translation>
    </message>
    <message id="509">
        <source>absence</source>
        <translation>brak</translation>
    </message>
    <message id="510">
        <source>Chordal</source>
        <translation>Akordy</translation>
    </message>
    <message id="511">
        <source>Amount of detected chords:</source>
        <translation>Liczba wykrytych akordów:</translation>
    </message>
    <message id="512">
        <source>Compilation of chords by notes</source>
        <translation>Kompilacja akordów z nut</translation>
    </message>
    <message id="513">
        <source>Compile of chords was done, you can make further editing in the Multieditor</source>
        <translation>Kompilacja akordów zakończona, dalszą edycję możesz wykonać w Multiedytorze</translation>
    </message>
    <message id="550">
        <source>Change of octave, channel: </source>
        <translation>Zmiana oktawy, kanał: </translation>
    </message>
    <message id="551">
        <source>from:</source>
        <translation>od:</translation>
    </message>
    <message id="552">
        <source>thru:</source>
        <translation>do:</translation>
    </message>
    <message id="553">
        <source>Rule/Exception</source>
        <translation>Reguła/Wyjątek</translation>
    </message>
    <message id="554">
        <source>Change octave only for notes</source>
        <translation>Zmień oktawę tylko dla nut</translation>
    </message>
    <message id="555">
        <source>Change octave for all notes except the</source>
        <translation>Zmień oktawę dla wszystkich nut oprócz</translation>
    </message>
    <message id="556">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="558">
        <source>Selector</source>
        <translation>Selektor</translation>
    </message>
    <message id="559">
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
    <message id="560">
        <source>Multieditor</source>
        <translation>Multiedytor</translation>
    </message>
    <message id="561">
        <source>notes amount:</source>
        <translation>liczba nut:</translation>
    </message>
    <message id="562">
        <source>Transpose</source>
        <translation>Transpozycja</translation>
    </message>
    <message id="563">
        <source>Gate Time</source>
        <translation>Gate Time</translation>
    </message>
    <message id="564">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="565">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="566">
        <source>Note</source>
        <translation>Nuta</translation>
    </message>
    <message id="567">
        <source>Copy range</source>
        <translation>Kopiuj zakres</translation>
    </message>
    <message id="568">
        <source>Cut range</source>
        <translation>Wytnij zakres</translation>
    </message>
    <message id="569">
        <source>Quantize</source>
        <translation>Kwantyzacja</translation>
    </message>
    <message id="570">
        <source> - insert</source>
        <translation> - wstaw</translation>
    </message>
    <message id="571">
        <source> - edit</source>
        <translation> - edytuj</translation>
    </message>
    <message id="572">
        <source>Use the right mouse button to insert voice event.</source>
        <translation>Użyj prawego przycisku myszy, aby wstawić zdarzenie barwy.</translation>
    </message>
    <message id="573">
        <source>Part of song from %s to %s bar will be cut, to continue?</source>
        <translation>Część utworu od taktu %s do %s zostanie wycięta, kontynuować?</translation>
    </message>
    <message id="574">
        <source>Target bar is %s, to continue?</source>
        <translation>Docelowy takt to %s, kontynuować?</translation>
    </message>
    <message id="576">
        <source>Part of song from %s to %s bar will be pasted to the target bar %s, to continue?</source>
        <translation>Część utworu od taktu %s do %s zostanie wklejona do taktu docelowego %s, kontynuować?</translation>
    </message>
    <message id="580">
        <source>Note editor</source>
        <translation>Edytor nuty</translation>
    </message>
    <message id="581">
        <source>action includes all channels</source>
        <translation>akcja obejmuje wszystkie kanały</translation>
    </message>
    <message id="582">
        <source>action includes only this channel</source>
        <translation>akcja obejmuje tylko ten kanał</translation>
    </message>
    <message id="583">
        <source>action includes this channel and optional other</source>
        <translation>akcja obejmuje ten kanał i opcjonalnie inne</translation>
    </message>
    <message id="585">
        <source>Do you insert text?</source>
        <translation>Czy wstawić tekst?</translation>
    </message>
    <message id="586">
        <source>More syllables than the space.</source>
        <translation>Więcej sylab niż miejsca.</translation>
    </message>
    <message id="587">
        <source>No data to copy.</source>
        <translation>Brak danych do skopiowania.</translation>
    </message>
    <message id="588">
        <source>No data to shift.</source>
        <translation>Brak danych do przesunięcia.</translation>
    </message>
    <message id="589">
        <source>Shift by %d units, to continue?</source>
        <translation>Przesunąć o %d jednostek, kontynuować?</translation>
    </message>
    <message id="590">
        <source>Pitch Bend editor</source>
        <translation>Edytor Pitch Bend</translation>
    </message>
    <message id="591">
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message id="593">
        <source>Lyric formatting</source>
        <translation>Formatowanie tekstu</translation>
    </message>
    <message id="594">
        <source>adjustment 'Carriage Return'</source>
        <translation>korekta „powrót karetki”</translation>
    </message>
    <message id="595">
        <source>adjustment CR + lowercase</source>
        <translation>korekta CR + małe litery</translation>
    </message>
    <message id="596">
        <source>adjustment CR + uppercase</source>
        <translation>korekta CR + wielkie litery</translation>
    </message>
    <message id="597">
        <source>tools of text</source>
        <translation>narzędzia tekstu</translation>
    </message>
    <message id="599">
        <source>Take it</source>
        <translation>Łap!</translation>
    </message>
    <message id="600">
        <source>Data enter</source>
        <translation>Wprowadzanie danych</translation>
    </message>
    <message id="601">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="602">
        <source>Gate Time</source>
        <translation>Gate Time</translation>
    </message>
    <message id="603">
        <source>Transpose</source>
        <translation>Transpozycja</translation>
    </message>
    <message id="604">
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message id="605">
        <source>Target bar</source>
        <translation>Takt docelowy</translation>
    </message>
    <message id="606">
        <source>Target channel</source>
        <translation>Kanał docelowy</translation>
    </message>
    <message id="607">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="608">
        <source>Join controllers</source>
        <translation>Dołącz kontrolery</translation>
    </message>
    <message id="609">
        <source>Pitch note from/thru</source>
        <translation>Wysokość nuty od/do</translation>
    </message>
    <message id="610">
        <source>Gate Time note from/thru</source>
        <translation>Gate Time nuty od/do</translation>
    </message>
    <message id="611">
        <source>Gate Time value </source>
        <translation>Wartość Gate Time </translation>
    </message>
    <message id="612">
        <source>Absolutely</source>
        <translation>Bezwzględnie</translation>
    </message>
    <message id="613">
        <source>Transposition value</source>
        <translation>Wartość transpozycji</translation>
    </message>
    <message id="614">
        <source>Shift</source>
        <translation>Przesunięcie</translation>
    </message>
    <message id="615">
        <source>CC details</source>
        <translation>Szczegóły CC</translation>
    </message>
    <message id="620">
        <source>Text editor</source>
        <translation>Edytor tekstu</translation>
    </message>
    <message id="621">
        <source>Event type</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="623">
        <source>Open text</source>
        <translation>Otwórz tekst</translation>
    </message>
    <message id="624">
        <source>Save text</source>
        <translation>Zapisz tekst</translation>
    </message>
    <message id="626">
        <source>Copy text</source>
        <translation>Kopiuj tekst</translation>
    </message>
    <message id="627">
        <source>Shift text</source>
        <translation>Przesuń tekst</translation>
    </message>
    <message id="630">
        <source>Karaoke editor</source>
        <translation>Edytor karaoke</translation>
    </message>
    <message id="631">
        <source>Quick insert</source>
        <translation>Szybkie wstawianie</translation>
    </message>
    <message id="632">
        <source>From bar</source>
        <translation>Od taktu</translation>
    </message>
    <message id="633">
        <source>To bar</source>
        <translation>Do taktu</translation>
    </message>
    <message id="634">
        <source>Syllables</source>
        <translation>Sylaby</translation>
    </message>
    <message id="635">
        <source>Divide</source>
        <translation>Dziel</translation>
    </message>
    <message id="636">
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message id="637">
        <source>auto delete</source>
        <translation>auto usuwanie</translation>
    </message>
    <message id="638">
        <source>auto syllable</source>
        <translation>auto sylaby</translation>
    </message>
    <message id="639">
        <source>Delete text</source>
        <translation>Usuń tekst</translation>
    </message>
    <message id="640">
        <source>Channels manager</source>
        <translation>Menedżer ścieżek</translation>
    </message>
    <message id="641">
        <source>Options Merge Of Channels - what to combine?</source>
        <translation>Opcje łączenia kanałów - co połączyć?</translation>
    </message>
    <message id="643">
        <source>during transposed an errors occurred, before saving, please listen the song!</source>
        <translation>podczas transpozycji wystąpiły błędy, przed zapisem proszę odsłuchać utwór!</translation>
    </message>
    <message id="644">
        <source>there are notes on the edge of scale, that will be not transposed, to continue?</source>
        <translation>są nuty na krańcu skali, które nie zostaną transponowane, kontynuować?</translation>
    </message>
    <message id="645">
        <source>&lt; semitones</source>
        <translation>&lt; półtony</translation>
    </message>
    <message id="646">
        <source>Empty</source>
        <translation>Pusty</translation>
    </message>
    <message id="650">
        <source>Drum splitter</source>
        <translation>Rozdzielacz perkusji</translation>
    </message>
    <message id="651">
        <source>Note splitter</source>
        <translation>Rozdzielacz nut</translation>
    </message>
    <message id="652">
        <source>Drum Kit, channel no. %d</source>
        <translation>Zestaw perkusyjny, kanał nr %d</translation>
    </message>
    <message id="653">
        <source>Notes, channel no. %d</source>
        <translation>Nuty, kanał nr %d</translation>
    </message>
    <message id="654">
        <source>Templates</source>
        <translation>Szablony</translation>
    </message>
    <message id="655">
        <source>Free midi channels</source>
        <translation>Wolne kanały midi</translation>
    </message>
    <message id="656">
        <source>Number of occurrences</source>
        <translation>Liczba wystąpień</translation>
    </message>
    <message id="657">
        <source>&lt; high note</source>
        <translation>&lt; najwyższa</translation>
    </message>
    <message id="658">
        <source>&lt; low note</source>
        <translation>&lt; najniższa</translation>
    </message>
    <message id="659">
        <source>&lt; black keys</source>
        <translation>&lt; czarne kl.</translation>
    </message>
    <message id="660">
        <source>Instrument - setup</source>
        <translation>Instrument - ustawienia</translation>
    </message>
    <message id="661">
        <source>Your instrument</source>
        <translation>Twój instrument</translation>
    </message>
    <message id="662">
        <source>Voice map:</source>
        <translation>Mapa brzmień:</translation>
    </message>
    <message id="663">
        <source>MIDI device</source>
        <translation>Urządzenie MIDI</translation>
    </message>
    <message id="664">
        <source>Output port:</source>
        <translation>Port wyjściowy:</translation>
    </message>
    <message id="665">
        <source>Playback control</source>
        <translation>Sterowanie odtwarzaniem</translation>
    </message>
    <message id="666">
        <source>Number of loop bars:</source>
        <translation>Liczba taktów pętli:</translation>
    </message>
    <message id="667">
        <source>Mute pause</source>
        <translation>Cisza podczas pauzy</translation>
    </message>
    <message id="668">
        <source>To load the new settings, please restart Solfex.</source>
        <translation>Aby wczytać nowe ustawienia, uruchom ponownie Solfex.</translation>
    </message>
    <message id="669">
        <source>The chosen file is not of the instrument definition file for Solfex.</source>
        <translation>Wybrany plik nie jest plikiem definicji instrumentu dla Solfex.</translation>
    </message>
    <message id="680">
        <source>Controller editor</source>
        <translation>Edytor kontrolera</translation>
    </message>
    <message id="681">
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message id="690">
        <source>Poly After Touch editor</source>
        <translation>Edytor Poly After Touch</translation>
    </message>
    <message id="700">
        <source>Program Change editor</source>
        <translation>Edytor zmiany programu</translation>
    </message>
    <message id="705">
        <source>Modify song tempo</source>
        <translation>Zmień tempo utworu</translation>
    </message>
    <message id="706">
        <source>faster</source>
        <translation>szybciej</translation>
    </message>
    <message id="707">
        <source>slower</source>
        <translation>wolniej</translation>
    </message>
    <message id="710">
        <source>Chanel After Touch editor</source>
        <translation>Edytor Channel After Touch</translation>
    </message>
    <message id="715">
        <source>Offset editor (+, -)</source>
        <translation>Edytor przesunięcia (+, -)</translation>
    </message>
    <message id="720">
        <source>System Exclusive editor</source>
        <translation>Edytor System Exclusive</translation>
    </message>
    <message id="721">
        <source>&quot;%s&quot; is not a hexadecimal digit: type 0-9, A-F and blanks.</source>
        <translation>„%s” nie jest cyfrą szesnastkową: wpisz 0-9, A-F i spacje.</translation>
    </message>
    <message id="722">
        <source>Not hexadecimal, left out of the message: %s</source>
        <translation>Znaki nieszesnastkowe pominięte w komunikacie: %s</translation>
    </message>
    <message id="723">
        <source>unknown</source>
        <translation>nieznana</translation>
    </message>
    <message id="724">
        <source>Incomplete Roland message: it needs device ID, model ID, command, three address bytes, data and the checksum.</source>
        <translation>Niepełny komunikat Rolanda: potrzebne są ID urządzenia, ID modelu, komenda, trzy bajty adresu, dane i suma kontrolna.</translation>
    </message>
    <message id="725">
        <source>DrumSet</source>
        <translation>Zestaw perkusyjny</translation>
    </message>
    <message id="726">
        <source>The SysEx definition file does not describe this Roland message.</source>
        <translation>Plik definicji SysEx nie opisuje tego komunikatu Rolanda.</translation>
    </message>
    <message id="727">
        <source>Apply the message as it is?</source>
        <translation>Zastosować komunikat w tej postaci?</translation>
    </message>
    <message id="730">
        <source>Meta Events editor</source>
        <translation>Edytor zdarzeń Meta</translation>
    </message>
    <message id="731">
        <source>Key Signature</source>
        <translation>Tonacja</translation>
    </message>
    <message id="732">
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message id="733">
        <source>Time Signature</source>
        <translation>Metrum</translation>
    </message>
    <message id="740">
        <source>Insert event</source>
        <translation>Wstaw zdarzenie</translation>
    </message>
    <message id="741">
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message id="742">
        <source>Text event</source>
        <translation>Zdarzenie tekstowe</translation>
    </message>
    <message id="750">
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message id="760">
        <source>Validation SMF %s - setup</source>
        <translation>Walidacja SMF %s - ustawienia</translation>
    </message>
    <message id="762">
        <source>Important initial controllers</source>
        <translation>Ważne kontrolery początkowe</translation>
    </message>
    <message id="763">
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message id="764">
        <source>For midi files (SMF)</source>
        <translation>Dla plików midi (SMF)</translation>
    </message>
    <message id="765">
        <source>Remove unnecessary notes</source>
        <translation>Usuń zbędne nuty</translation>
    </message>
    <message id="766">
        <source>Remove unnecessary controllers</source>
        <translation>Usuń zbędne kontrolery</translation>
    </message>
    <message id="767">
        <source>Change NRPN to CC</source>
        <translation>Zamień NRPN na CC</translation>
    </message>
    <message id="768">
        <source>NRPN  change to Exclusive</source>
        <translation>NRPN  zamień na Exclusive</translation>
    </message>
    <message id="769">
        <source>Change Exclusive to CC/PC</source>
        <translation>Zamień Exclusive na CC/PC</translation>
    </message>
    <message id="770">
        <source>Change CC7 to CC11 (recommend)</source>
        <translation>Zamień CC7 na CC11 (zalecane)</translation>
    </message>
    <message id="771">
        <source>Remove duplicate controllers</source>
        <translation>Usuń zdublowane kontrolery</translation>
    </message>
    <message id="772">
        <source>Arrangement of initial controllers</source>
        <translation>Uporządkowanie kontrolerów początkowych</translation>
    </message>
    <message id="774">
        <source>Remove duplicate notes</source>
        <translation>Usuń zdublowane nuty</translation>
    </message>
    <message id="775">
        <source>Gate Time correct</source>
        <translation>Korekta Gate Time</translation>
    </message>
    <message id="776">
        <source>SysEx other companies</source>
        <translation>SysEx innych firm</translation>
    </message>
    <message id="777">
        <source>Change other banks to GM banks</source>
        <translation>Zamień inne banki na banki GM</translation>
    </message>
    <message id="780">
        <source>Super Revoice - setup</source>
        <translation>Super Revoice - ustawienia</translation>
    </message>
    <message id="781">
        <source>Level </source>
        <translation>Poziom </translation>
    </message>
    <message id="783">
        <source>Drums channel</source>
        <translation>Kanał perkusji</translation>
    </message>
    <message id="784">
        <source>Bass channel</source>
        <translation>Kanał basu</translation>
    </message>
    <message id="785">
        <source>absolutely</source>
        <translation>bezwzględnie</translation>
    </message>
    <message id="786">
        <source>Only Super Revoice</source>
        <translation>Tylko Super Revoice</translation>
    </message>
    <message id="787">
        <source>Validation GS and Super Revoice</source>
        <translation>Walidacja GS i Super Revoice</translation>
    </message>
    <message id="788">
        <source>The Super Revoice settings cannot be saved to %s (the folder is read-only or the disk is full). The file stays as it was and the change is undone.</source>
        <translation>Nie można zapisać ustawień Super Revoice w pliku %s (folder tylko do odczytu albo pełny dysk). Plik pozostaje bez zmian, a zmiana została cofnięta.</translation>
    </message>
    <message id="789">
        <source>changed voice %d-%d-%d to %d-%d-%d on channel No. %d</source>
        <translation>zmieniono brzmienie %d-%d-%d na %d-%d-%d w kanale nr %d</translation>
    </message>
    <message id="880">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="881">
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message id="882">
        <source>Undo %s</source>
        <translation>Cofnij: %s</translation>
    </message>
    <message id="883">
        <source>Redo %s</source>
        <translation>Ponów: %s</translation>
    </message>
    <message id="884">
        <source>Change values</source>
        <translation>zmiana wartości</translation>
    </message>
    <message id="885">
        <source>Insert events</source>
        <translation>wstawienie zdarzeń</translation>
    </message>
    <message id="886">
        <source>Delete events</source>
        <translation>usunięcie zdarzeń</translation>
    </message>
    <message id="887">
        <source>Edit</source>
        <translation>edycja</translation>
    </message>
    <message id="888">
        <source>On notes</source>
        <translation>Na nuty</translation>
    </message>
    <message id="889">
        <source>Insert the syllables one per note of the channel chosen for the timeline, within the range</source>
        <translation>Wstaw sylaby po jednej na każdą nutę kanału wybranego na osi czasu, w zakresie</translation>
    </message>
    <message id="890">
        <source>%d syllables have no note left in the range, from &quot;%s&quot; on; they were not inserted.</source>
        <translation>%d sylab nie ma już nuty w zakresie, od „%s”; nie zostały wstawione.</translation>
    </message>
    <message id="891">
        <source>%d notes in the range have no syllable left.</source>
        <translation>%d nut w zakresie nie ma już sylaby.</translation>
    </message>
    <message id="892">
        <source>The channel has no notes in the range.</source>
        <translation>Kanał nie ma nut w zakresie.</translation>
    </message>
    <message id="893">
        <source>Export lyrics (LRC)...</source>
        <translation>Eksportuj tekst (LRC)...</translation>
    </message>
    <message id="894">
        <source>The song has no lyrics.</source>
        <translation>Utwór nie ma tekstu.</translation>
    </message>
    <message id="895">
        <source>The range already has %d syllables. Replace them with the new ones (Yes), add the new ones to them (No), or cancel?</source>
        <translation>W zakresie są już sylaby (%d). Zastąpić je nowymi (Tak), dodać nowe do nich (Nie) czy anulować?</translation>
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
    <message id="940">
        <source>Insert note</source>
        <translation>Wstaw nutę</translation>
    </message>
    <message id="941">
        <source>Delete note</source>
        <translation>Usuń nutę</translation>
    </message>
    <message id="942">
        <source>Move note</source>
        <translation>Przesuń nutę</translation>
    </message>
    <message id="943">
        <source>Marker</source>
        <translation>Znacznik</translation>
    </message>
    <message id="944">
        <source>Controller</source>
        <translation>Kontroler</translation>
    </message>
    <message id="945">
        <source>Voice</source>
        <translation>Brzmienie</translation>
    </message>
    <message id="946">
        <source>Channel mode</source>
        <translation>Tryb kanału</translation>
    </message>
    <message id="947">
        <source>Rescale</source>
        <translation>Skalowanie</translation>
    </message>
    <message id="948">
        <source>Velocities</source>
        <translation>Dynamika</translation>
    </message>
    <message id="949">
        <source>%s edit</source>
        <translation>Edycja: %s</translation>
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
    <message id="959">
        <source>validation SMF was done</source>
        <translation>walidacja SMF została wykonana</translation>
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
    <message id="965">
        <source>If you want to remove duplicate notes, please stop playing.</source>
        <translation>Jeśli chcesz usunąć zdublowane nuty, zatrzymaj odtwarzanie.</translation>
    </message>
    <message id="966">
        <source>If you want to make GateTime correction, please stop playing.</source>
        <translation>Jeśli chcesz wykonać korektę GateTime, zatrzymaj odtwarzanie.</translation>
    </message>
    <message id="967">
        <source>You can not delete Note Off event.</source>
        <translation>Nie można usunąć zdarzenia Note Off.</translation>
    </message>
    <message id="968">
        <source>If you want to delete midi event, please stop playing.</source>
        <translation>Jeśli chcesz usunąć zdarzenie midi, zatrzymaj odtwarzanie.</translation>
    </message>
    <message id="969">
        <source>If you want to insert midi event, please stop playing.</source>
        <translation>Jeśli chcesz wstawić zdarzenie midi, zatrzymaj odtwarzanie.</translation>
    </message>
    <message id="971">
        <source>If you want to make 'Validation SMF', please stop playing.</source>
        <translation>Jeśli chcesz wykonać 'Walidację SMF', zatrzymaj odtwarzanie.</translation>
    </message>
    <message id="972">
        <source>-----begin-----validation</source>
        <translation>-----początek-----walidacji</translation>
    </message>
    <message id="973">
        <source>No sound: the song will play silently. Choose a MIDI output or a soundfont in the playback setup.</source>
        <translation>Brak dźwięku: utwór będzie odtwarzany bez dźwięku. Wybierz wyjście MIDI lub soundfont w ustawieniach odtwarzania.</translation>
    </message>
    <message id="976">
        <source>Style files of Yamaha %sMidi and karaoke files (SMF) %s</source>
        <translation>Pliki stylów Yamaha %sPliki midi i karaoke (SMF) %s</translation>
    </message>
    <message id="984">
        <source>If you want make Super Revoice, please stop playing.</source>
        <translation>Jeśli chcesz wykonać Super Revoice, zatrzymaj odtwarzanie.</translation>
    </message>
    <message id="986">
        <source>Some tracks of this file could not be read whole. Saving over it loses what could not be read. Save anyway?</source>
        <translation>Niektórych ścieżek tego pliku nie udało się odczytać w całości. Zapis w miejsce tego pliku utraci to, czego nie odczytano. Zapisać mimo to?</translation>
    </message>
    <message id="987">
        <source>The file %s was not opened:</source>
        <translation>Nie otwarto pliku %s:</translation>
    </message>
    <message id="988">
        <source>The manual could not be opened. It is here: %s</source>
        <translation>Nie udało się otworzyć instrukcji. Znajduje się tutaj: %s</translation>
    </message>
    <message id="990">
        <source>error in the dictionary slownik.ini: [%s] %s=%s is not a hexadecimal value, the step was stopped</source>
        <translation>błąd w słowniku slownik.ini: [%s] %s=%s nie jest wartością szesnastkową, krok został przerwany</translation>
    </message>
    <message id="991">
        <source>The character &quot;%s&quot; cannot be written in the song's text (code page 1250). Nothing was inserted.</source>
        <translation>Znaku „%s” nie da się zapisać w tekście piosenki (strona kodowa 1250). Nic nie wstawiono.</translation>
    </message>
    <message id="992">
        <source>These lines were not divided into syllables, the result would be too long:
%s</source>
        <translation>Tych wierszy nie podzielono na sylaby, bo wynik byłby za długi:
%s</translation>
    </message>
    <message id="993">
        <source>The file %s cannot be read.</source>
        <translation>Nie można odczytać pliku %s.</translation>
    </message>
    <message id="994">
        <source>The file %s cannot be written.</source>
        <translation>Nie można zapisać pliku %s.</translation>
    </message>
    <message id="995">
        <source>A syllable longer than 255 characters does not fit a lyric event. Nothing was inserted.</source>
        <translation>Sylaba dłuższa niż 255 znaków nie mieści się w zdarzeniu tekstu. Nic nie wstawiono.</translation>
    </message>
    <message id="1100">
        <source>Singer's view</source>
        <translation>Widok śpiewaka</translation>
    </message>
    <message id="1101">
        <source>This song has no lyrics.</source>
        <translation>Ta piosenka nie ma tekstu.</translation>
    </message>
    <message id="1102">
        <source>Test from here</source>
        <translation>Test od tego miejsca</translation>
    </message>
    <message id="1103">
        <source>Plays from a few seconds before the selected syllable with the singer's view shown (Ctrl+T)</source>
        <translation>Odtwarza od kilku sekund przed wybraną sylabą i pokazuje widok śpiewaka (Ctrl+T)</translation>
    </message>
    <message id="1104">
        <source>s before</source>
        <translation>s przed</translation>
    </message>
    <message id="1105">
        <source>Lines on the screen</source>
        <translation>Linie na ekranie</translation>
    </message>
    <message id="1106">
        <source>Colour of sung text...</source>
        <translation>Kolor tekstu zaśpiewanego...</translation>
    </message>
    <message id="1107">
        <source>Colour of text to come...</source>
        <translation>Kolor tekstu do zaśpiewania...</translation>
    </message>
    <message id="1108">
        <source>Background colour...</source>
        <translation>Kolor tła...</translation>
    </message>
    <message id="1109">
        <source>Font...</source>
        <translation>Czcionka...</translation>
    </message>
    <message id="1110">
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message id="1111">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="1200">
        <source>Line %d: this is not a text file</source>
        <translation>Wiersz %d: to nie jest plik tekstowy</translation>
    </message>
    <message id="1201">
        <source>Line %d: unknown text encoding (%s); save the file as UTF-8</source>
        <translation>Wiersz %d: nieznane kodowanie tekstu (%s); zapisz plik jako UTF-8</translation>
    </message>
    <message id="1202">
        <source>The file is too large to be lyrics</source>
        <translation>Plik jest za duży, by był tekstem piosenki</translation>
    </message>
    <message id="1203">
        <source>Line %d: the time &quot;%s&quot; cannot be read</source>
        <translation>Wiersz %d: nie można odczytać czasu &quot;%s&quot;</translation>
    </message>
    <message id="1204">
        <source>Line %d: the time %s comes before the time of the syllable ahead of it</source>
        <translation>Wiersz %d: czas %s jest wcześniejszy niż czas poprzedniej sylaby</translation>
    </message>
    <message id="1205">
        <source>Line %d: the time %s is past the end of the song</source>
        <translation>Wiersz %d: czas %s wypada po końcu utworu</translation>
    </message>
    <message id="1206">
        <source>Line %d: %s is missing or not a number</source>
        <translation>Wiersz %d: brak %s lub to nie liczba</translation>
    </message>
    <message id="1207">
        <source>Line %d: &quot;%s&quot; is no note, line break or header</source>
        <translation>Wiersz %d: &quot;%s&quot; to nie nuta, koniec wiersza ani nagłówek</translation>
    </message>
    <message id="1208">
        <source>Line %d: duets (a second singer) cannot be imported</source>
        <translation>Wiersz %d: duetów (drugiego śpiewaka) nie można importować</translation>
    </message>
    <message id="1209">
        <source>The file holds no timed lyrics</source>
        <translation>Plik nie zawiera tekstu z czasami</translation>
    </message>
    <message id="1210">
        <source>Line %d: &quot;%s&quot; cannot be written in the song's code page</source>
        <translation>Wiersz %d: znaku &quot;%s&quot; nie da się zapisać w stronie kodowej utworu</translation>
    </message>
    <message id="1211">
        <source>Import lyrics...</source>
        <translation>Importuj tekst...</translation>
    </message>
    <message id="1212">
        <source>Export lyrics...</source>
        <translation>Eksportuj tekst...</translation>
    </message>
    <message id="1213">
        <source>Karaoke convention</source>
        <translation>Konwencja karaoke</translation>
    </message>
    <message id="1214">
        <source>Soft Karaoke: Text events, &quot;/&quot; new line, &quot;\&quot; new page</source>
        <translation>Soft Karaoke: zdarzenia Text, &quot;/&quot; nowy wiersz, &quot;\&quot; nowa strona</translation>
    </message>
    <message id="1215">
        <source>RP-017: Lyric events, CR new line, LF new page</source>
        <translation>RP-017: zdarzenia Lyric, CR nowy wiersz, LF nowa strona</translation>
    </message>
    <message id="1216">
        <source>Snap syllables to melody notes</source>
        <translation>Przyciągaj sylaby do nut melodii</translation>
    </message>
    <message id="1217">
        <source>Tolerance (ms)</source>
        <translation>Tolerancja (ms)</translation>
    </message>
    <message id="1218">
        <source>The song has lyrics already. Replace them?</source>
        <translation>Utwór ma już tekst. Zastąpić go?</translation>
    </message>
    <message id="1219">
        <source>%d syllables imported (%d snapped to notes)</source>
        <translation>Zaimportowano sylab: %d (przyciągniętych do nut: %d)</translation>
    </message>
    <message id="1220">
        <source>Shift timing</source>
        <translation>Przesuń czas</translation>
    </message>
    <message id="1221">
        <source>Shift from the selected syllable by</source>
        <translation>Przesuń od zaznaczonej sylaby o</translation>
    </message>
    <message id="1222">
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message id="1223">
        <source>ticks</source>
        <translation>tików</translation>
    </message>
    <message id="1224">
        <source>Timed lyrics (*.lrc *.txt)</source>
        <translation>Tekst z czasami (*.lrc *.txt)</translation>
    </message>
    <message id="1225">
        <source>Enhanced LRC (*.lrc)</source>
        <translation>Rozszerzony LRC (*.lrc)</translation>
    </message>
    <message id="1226">
        <source>UltraStar (*.txt)</source>
        <translation>UltraStar (*.txt)</translation>
    </message>
    <message id="1227">
        <source>ASS subtitles (*.ass)</source>
        <translation>Napisy ASS (*.ass)</translation>
    </message>
    <message id="1228">
        <source>%d syllables shifted</source>
        <translation>Przesunięto sylab: %d</translation>
    </message>
    <message id="1229">
        <source>%d syllables rewritten</source>
        <translation>Przepisano sylab: %d</translation>
    </message>
    <message id="1230">
        <source>Import timed lyrics</source>
        <translation>Importuj tekst z czasami</translation>
    </message>
    <message id="1300">
        <source>Export video</source>
        <translation>Eksport wideo</translation>
    </message>
    <message id="1301">
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message id="1302">
        <source>Picture size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message id="1303">
        <source>Frames a second</source>
        <translation>Klatek na sekundę</translation>
    </message>
    <message id="1304">
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message id="1305">
        <source>Background picture</source>
        <translation>Obraz tła</translation>
    </message>
    <message id="1306">
        <source>Video file</source>
        <translation>Plik wideo</translation>
    </message>
    <message id="1307">
        <source>Choose the video file first.</source>
        <translation>Najpierw wybierz plik wideo.</translation>
    </message>
    <message id="1308">
        <source>Time left: %1</source>
        <translation>Pozostało: %1</translation>
    </message>
    <message id="1309">
        <source>The video %1 was made: %2 frames, %3 s.</source>
        <translation>Utworzono wideo %1: %2 klatek, %3 s.</translation>
    </message>
    <message id="1310">
        <source>The video was not made: %1</source>
        <translation>Nie utworzono wideo: %1</translation>
    </message>
    <message id="1311">
        <source>The song has no lyrics: the video shows its title card.</source>
        <translation>Utwór nie ma tekstu: wideo pokazuje jego planszę tytułową.</translation>
    </message>
    <message id="1400">
        <source>Input port:</source>
        <translation>Port wejściowy:</translation>
    </message>
    <message id="1401">
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message id="1402">
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message id="1403">
        <source>Count-in</source>
        <translation>Odliczanie</translation>
    </message>
    <message id="1404">
        <source>Metronome</source>
        <translation>Metronom</translation>
    </message>
    <message id="1405">
        <source>Merge</source>
        <translation>Dołącz</translation>
    </message>
    <message id="1406">
        <source>Quantize</source>
        <translation>Kwantyzuj</translation>
    </message>
    <message id="1407">
        <source>Thru</source>
        <translation>Odsłuch</translation>
    </message>
    <message id="1408">
        <source>Step input</source>
        <translation>Krok po kroku</translation>
    </message>
    <message id="1409">
        <source>Recording from the keyboard</source>
        <translation>Nagranie z klawiatury</translation>
    </message>
    <message id="1410">
        <source>No MIDI input chosen (Instrument - setup).</source>
        <translation>Nie wybrano wejścia MIDI (Instrument - ustawienia).</translation>
    </message>
    <message id="1411">
        <source>MIDI key:</source>
        <translation>Klawisz MIDI:</translation>
    </message>
    <message id="1412">
        <source>any key</source>
        <translation>dowolny</translation>
    </message>
    <message id="1440">
        <source>Tapping speed:</source>
        <translation>Tempo stukania:</translation>
    </message>
    <message id="1441">
        <source>Re-tap from here</source>
        <translation>Stukaj od tej sylaby</translation>
    </message>
    <message id="1442">
        <source>Pre-roll (s):</source>
        <translation>Rozbieg (s):</translation>
    </message>
    <message id="1443">
        <source>Snap to the melody</source>
        <translation>Przyciągaj do melodii</translation>
    </message>
    <message id="1444">
        <source>Tolerance (ms):</source>
        <translation>Tolerancja (ms):</translation>
    </message>
    <message id="1445">
        <source>Plays from a little before the selected syllable; each tap gives the next syllable, from there on, its new time (Backspace takes back the last tap)</source>
        <translation>Gra od chwili przed wybraną sylabą; każde stuknięcie daje następnej sylabie nowy czas, od niej do końca (Backspace cofa ostatnie stuknięcie)</translation>
    </message>
    <message id="1446">
        <source>The song plays slower while you tap (through the tempo, the sound stays the same); the taps are converted to the song's real time</source>
        <translation>Utwór gra wolniej podczas stukania (przez tempo, dźwięk się nie zmienia); stuknięcia przeliczane są na rzeczywisty czas utworu</translation>
    </message>
    <message id="1447">
        <source>Each tap goes to the nearest note onset of the melody (the karaoke checker's melody channel) when it lies within the tolerance</source>
        <translation>Każde stuknięcie trafia na najbliższy początek nuty melodii (kanał melodii z kontroli karaoke), jeśli leży w granicach tolerancji</translation>
    </message>
    <message id="2600">
        <source>Bar from</source>
        <translation>Od taktu</translation>
    </message>
    <message id="2601">
        <source>Play from the start</source>
        <translation>Graj od początku</translation>
    </message>
    <message id="2602">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="2603">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="2604">
        <source>Channel %1</source>
        <translation>Kanał %1</translation>
    </message>
    <message id="2605">
        <source>Grid note</source>
        <translation>Siatka nut</translation>
    </message>
    <message id="2606">
        <source>Octave up</source>
        <translation>Oktawa w górę</translation>
    </message>
    <message id="2607">
        <source>Octave down</source>
        <translation>Oktawa w dół</translation>
    </message>
    <message id="2608">
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message id="2609">
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message id="2610">
        <source>Drag: pitch and value</source>
        <translation>Przeciąganie: wysokość i wartość</translation>
    </message>
    <message id="2611">
        <source>Drag: time</source>
        <translation>Przeciąganie: czas</translation>
    </message>
    <message id="2612">
        <source>Note Off</source>
        <translation>Note Off</translation>
    </message>
    <message id="2613">
        <source>Auto keyboard range</source>
        <translation>Automatyczny zakres klawiatury</translation>
    </message>
    <message id="2614">
        <source>Pitch</source>
        <translation>Wysokość</translation>
    </message>
    <message id="2615">
        <source>Velocity</source>
        <translation>Dynamika</translation>
    </message>
    <message id="2616">
        <source>Gate time</source>
        <translation>Długość (gate time)</translation>
    </message>
    <message id="2617">
        <source>Link</source>
        <translation>Powiąż</translation>
    </message>
    <message id="2618">
        <source>Voice</source>
        <translation>Brzmienie</translation>
    </message>
    <message id="2619">
        <source>Drum</source>
        <translation>Perkusja</translation>
    </message>
    <message id="2620">
        <source>Channel mode</source>
        <translation>Tryb kanału</translation>
    </message>
    <message id="2621">
        <source>free</source>
        <translation>dowolnie</translation>
    </message>
    <message id="2622">
        <source>quarter note</source>
        <translation>ćwierćnuta</translation>
    </message>
    <message id="2623">
        <source>8th note</source>
        <translation>ósemka</translation>
    </message>
    <message id="2624">
        <source>16th note</source>
        <translation>szesnastka</translation>
    </message>
    <message id="2625">
        <source>8th triplet</source>
        <translation>triola ósemkowa</translation>
    </message>
    <message id="2626">
        <source>16th triplet</source>
        <translation>triola szesnastkowa</translation>
    </message>
    <message id="2627">
        <source>Notes are drawn with the right mouse button or a double click with the left; the left button selects and drags.</source>
        <translation>Nuty rysuje prawy przycisk myszy lub podwójne kliknięcie lewym; lewy przycisk zaznacza i przeciąga.</translation>
    </message>
    <message id="2630">
        <source>Upper part: louder; lower part: softer</source>
        <translation>Górna część: głośniej; dolna część: ciszej</translation>
    </message>
    <message id="2631">
        <source>Check all channels</source>
        <translation>Zaznacz wszystkie kanały</translation>
    </message>
    <message id="2632">
        <source>Invert the checks</source>
        <translation>Odwróć zaznaczenie</translation>
    </message>
    <message id="2633">
        <source>Play all channels</source>
        <translation>Graj wszystkie kanały</translation>
    </message>
    <message id="2634">
        <source>Play the checked channels</source>
        <translation>Graj zaznaczone kanały</translation>
    </message>
    <message id="2635">
        <source>Multi</source>
        <translation>Kilka</translation>
    </message>
    <message id="2636">
        <source>A program change follows the first note</source>
        <translation>Zmiana programu po pierwszej nucie</translation>
    </message>
    <message id="2637">
        <source>Silent: play</source>
        <translation>Cisza: włącz</translation>
    </message>
    <message id="2638">
        <source>Sounding: mute</source>
        <translation>Gra: wycisz</translation>
    </message>
    <message id="2640">
        <source>Transpose up</source>
        <translation>Transpozycja w górę</translation>
    </message>
    <message id="2641">
        <source>Transpose down</source>
        <translation>Transpozycja w dół</translation>
    </message>
    <message id="2642">
        <source>Transpose</source>
        <translation>Transpozycja</translation>
    </message>
    <message id="2643">
        <source>Octave</source>
        <translation>Oktawa</translation>
    </message>
    <message id="2645">
        <source>Double-click: 0</source>
        <translation>Podwójne kliknięcie: 0</translation>
    </message>
    <message id="2646">
        <source>Average; double-click: the present range</source>
        <translation>Średnia; podwójne kliknięcie: obecny zakres</translation>
    </message>
    <message id="2647">
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message id="2650">
        <source>Polish</source>
        <translation>polski</translation>
    </message>
    <message id="2651">
        <source>English</source>
        <translation>angielski</translation>
    </message>
    <message id="2652">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="2653">
        <source>Shift the syllables' timing from the selected one on (in ms or ticks)</source>
        <translation>Przesuń czas sylab od wybranej (w ms lub tickach)</translation>
    </message>
    <message id="2654">
        <source>From the syllable:</source>
        <translation>Od sylaby:</translation>
    </message>
    <message id="2655">
        <source>Standard MIDI File editor for karaoke songs on Roland GS modules.</source>
        <translation>Edytor plików Standard MIDI dla piosenek karaoke na modułach Roland GS.</translation>
    </message>
    <message id="2656">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="2657">
        <source>The new language applies from the next start: close Solfex GS and start it again.</source>
        <translation>Nowy język obowiązuje od następnego uruchomienia: zamknij Solfex GS i uruchom go ponownie.</translation>
    </message>
    <message id="2658">
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message id="2659">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="2660">
        <source>The built-in synthesizer has no soundfont: install the package fluid-soundfont-gm or choose a soundfont in the playback setup.</source>
        <translation>Wbudowany syntezator nie ma soundfontu: zainstaluj pakiet fluid-soundfont-gm lub wybierz soundfont w ustawieniach odtwarzania.</translation>
    </message>
    <message id="2661">
        <source>The soundfont %1 could not be read.</source>
        <translation>Nie można odczytać soundfontu %1.</translation>
    </message>
    <message id="2662">
        <source>The built-in synthesizer found no working sound output (audio driver).</source>
        <translation>Wbudowany syntezator nie znalazł działającego wyjścia dźwięku (sterownika audio).</translation>
    </message>
    <message id="2663">
        <source>The built-in synthesizer could not start.</source>
        <translation>Nie można uruchomić wbudowanego syntezatora.</translation>
    </message>
    <message id="2664">
        <source>Unknown audio driver: %1</source>
        <translation>Nieznany sterownik audio: %1</translation>
    </message>
    <message id="2665">
        <source>The MIDI port %1 could not be opened.</source>
        <translation>Nie można otworzyć portu MIDI %1.</translation>
    </message>
    <message id="2666">
        <source>There is no MIDI system (ALSA sequencer) on this computer.</source>
        <translation>Na tym komputerze nie ma systemu MIDI (sekwencera ALSA).</translation>
    </message>
    <message id="2667">
        <source>Lyrics file:</source>
        <translation>Plik z tekstem:</translation>
    </message>
    <message id="2668">
        <source>%d syllables imported (%d snapped to notes); %d syllables the song had were replaced</source>
        <translation>Zaimportowano sylab: %d (przyciągniętych do nut: %d); zastąpiono dotychczasowych sylab: %d</translation>
    </message>
    <message id="2669">
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message id="2670">
        <source>Jump back</source>
        <translation>Skocz wstecz</translation>
    </message>
    <message id="2671">
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message id="2672">
        <source>Play the range</source>
        <translation>Graj zakres</translation>
    </message>
    <message id="2673">
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message id="2674">
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message id="2675">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="2676">
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message id="2677">
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message id="2678">
        <source>Play from the bar</source>
        <translation>Graj od taktu</translation>
    </message>
    <message id="2679">
        <source>Play solo</source>
        <translation>Graj solo</translation>
    </message>
    <message id="2680">
        <source>Play all</source>
        <translation>Graj wszystkie</translation>
    </message>
    <message id="2681">
        <source>Play the channel</source>
        <translation>Graj kanał</translation>
    </message>
    <message id="2682">
        <source>Bin: drop a channel here to delete it</source>
        <translation>Kosz: upuść tu kanał, by go usunąć</translation>
    </message>
    <message id="2683">
        <source>Fix: move syllable</source>
        <translation>Popraw: przesuń sylabę</translation>
    </message>
    <message id="2684">
        <source>Fix: remove empty syllable</source>
        <translation>Popraw: usuń pustą sylabę</translation>
    </message>
    <message id="2685">
        <source>Fix all: move syllables</source>
        <translation>Popraw wszystkie: przesuń sylaby</translation>
    </message>
    <message id="2686">
        <source>Fix all: remove empty syllables</source>
        <translation>Popraw wszystkie: usuń puste sylaby</translation>
    </message>
    <message id="2687">
        <source>Drums</source>
        <translation>Perkusja</translation>
    </message>
    <message id="2688">
        <source>Play / pause</source>
        <translation>Graj / pauza</translation>
    </message>
    <message id="2689">
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message id="2701">
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message id="2702">
        <source>Pitch Bend:</source>
        <translation>Pitch Bend:</translation>
    </message>
    <message id="2703">
        <source>Legato</source>
        <translation>Legato</translation>
    </message>
    <message id="2704">
        <source>Poly After:</source>
        <translation>Poly aftertouch:</translation>
    </message>
    <message id="2705">
        <source>Chan After:</source>
        <translation>Aftertouch kanału:</translation>
    </message>
    <message id="2706">
        <source>CC mod:</source>
        <translation>Modulacja CC:</translation>
    </message>
    <message id="2707">
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message id="2708">
        <source>Chord Name</source>
        <translation>Nazwa akordu</translation>
    </message>
    <message id="2709">
        <source>Chords by notes</source>
        <translation>Akordy z nut</translation>
    </message>
    <message id="2710">
        <source>Tick: %1</source>
        <translation>Tik: %1</translation>
    </message>
    <message id="2711">
        <source>min: %1, max: %2</source>
        <translation>min: %1, maks: %2</translation>
    </message>
    <message id="2712">
        <source>max: %1</source>
        <translation>maks: %1</translation>
    </message>
    <message id="2713">
        <source>Double-click: back</source>
        <translation>Podwójne kliknięcie: przywróć</translation>
    </message>
    <message id="2714">
        <source>Def</source>
        <translation>Dom</translation>
    </message>
    <message id="2715">
        <source>Double-click: as the song has it</source>
        <translation>Podwójne kliknięcie: jak w utworze</translation>
    </message>
    <message id="2716">
        <source>Drum Mode</source>
        <translation>Tryb perkusji</translation>
    </message>
    <message id="2717">
        <source>Voice Mode</source>
        <translation>Tryb brzmienia</translation>
    </message>
    <message id="2718">
        <source>Next line</source>
        <translation>Następny wiersz</translation>
    </message>
    <message id="2719">
        <source>Reverb / chorus</source>
        <translation>Pogłos / chorus</translation>
    </message>
    <message id="2720">
        <source>Reverb</source>
        <translation>Pogłos</translation>
    </message>
    <message id="2721">
        <source>Chorus</source>
        <translation>Chorus</translation>
    </message>
    <message id="2722">
        <source>Import/export</source>
        <translation>Import/eksport</translation>
    </message>
    <message id="2723">
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message id="2724">
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message id="2725">
        <source>SysEx hex</source>
        <translation>SysEx hex</translation>
    </message>
    <message id="2726">
        <source>Scale/octave</source>
        <translation>Skala/oktawa</translation>
    </message>
    <message id="2727">
        <source>Global reverb</source>
        <translation>Pogłos globalny</translation>
    </message>
    <message id="2728">
        <source>Global chorus</source>
        <translation>Chorus globalny</translation>
    </message>
    <message id="2729">
        <source>Master</source>
        <translation>Ogólne</translation>
    </message>
    <message id="2730">
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message id="2731">
        <source>Value - cents</source>
        <translation>Wartość – centy</translation>
    </message>
    <message id="2732">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="2733">
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message id="2734">
        <source>Master volume</source>
        <translation>Głośność ogólna</translation>
    </message>
    <message id="2735">
        <source>Master fine tune</source>
        <translation>Strojenie dokładne</translation>
    </message>
    <message id="2736">
        <source>Master coarse tune</source>
        <translation>Strojenie zgrubne</translation>
    </message>
    <message id="2737">
        <source>Rev</source>
        <translation>Odwr</translation>
    </message>
    <message id="2738">
        <source>thru</source>
        <translation>do</translation>
    </message>
    <message id="2739">
        <source>max</source>
        <translation>maks</translation>
    </message>
    <message id="2740">
        <source>Voice</source>
        <translation>Brzmienie</translation>
    </message>
    <message id="2741">
        <source>Drum 1</source>
        <translation>Perkusja 1</translation>
    </message>
    <message id="2742">
        <source>Drum 2</source>
        <translation>Perkusja 2</translation>
    </message>
    <message id="2743">
        <source>Maj</source>
        <translation>dur</translation>
    </message>
    <message id="2744">
        <source>min</source>
        <translation>moll</translation>
    </message>
    <message id="2750">
        <source>32nd note</source>
        <translation>trzydziestodwójka</translation>
    </message>
    <message id="2751">
        <source>64th note</source>
        <translation>sześćdziesięcioczwórka</translation>
    </message>
    <message id="2752">
        <source>Modulation</source>
        <translation>Modulacja</translation>
    </message>
    <message id="2753">
        <source>Breath Controller</source>
        <translation>Kontroler oddechu</translation>
    </message>
    <message id="2754">
        <source>Foot Controller</source>
        <translation>Kontroler nożny</translation>
    </message>
    <message id="2755">
        <source>Portamento Time</source>
        <translation>Czas portamento</translation>
    </message>
    <message id="2756">
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message id="2757">
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message id="2758">
        <source>Pan</source>
        <translation>Panorama</translation>
    </message>
    <message id="2759">
        <source>Expression</source>
        <translation>Ekspresja</translation>
    </message>
    <message id="2760">
        <source>Sustain</source>
        <translation>Podtrzymanie</translation>
    </message>
    <message id="2761">
        <source>Portamento On/Off</source>
        <translation>Portamento wł./wył.</translation>
    </message>
    <message id="2762">
        <source>Sostenuto Pedal</source>
        <translation>Pedał sostenuto</translation>
    </message>
    <message id="2763">
        <source>Soft Pedal</source>
        <translation>Pedał piano</translation>
    </message>
    <message id="2764">
        <source>Legato Footswitch</source>
        <translation>Przełącznik legato</translation>
    </message>
    <message id="2765">
        <source>Hold 2</source>
        <translation>Przytrzymanie 2</translation>
    </message>
    <message id="2766">
        <source>Sound Variation</source>
        <translation>Wariacja brzmienia</translation>
    </message>
    <message id="2767">
        <source>Resonance</source>
        <translation>Rezonans</translation>
    </message>
    <message id="2768">
        <source>Release Time</source>
        <translation>Czas wybrzmiewania</translation>
    </message>
    <message id="2769">
        <source>Attack Time</source>
        <translation>Czas narastania</translation>
    </message>
    <message id="2770">
        <source>Brightness (Cutoff)</source>
        <translation>Jasność (odcięcie)</translation>
    </message>
    <message id="2771">
        <source>Decay Time</source>
        <translation>Czas opadania</translation>
    </message>
    <message id="2772">
        <source>Vibrato Rate</source>
        <translation>Szybkość vibrato</translation>
    </message>
    <message id="2773">
        <source>Vibrato Depth</source>
        <translation>Głębokość vibrato</translation>
    </message>
    <message id="2774">
        <source>Vibrato Delay</source>
        <translation>Opóźnienie vibrato</translation>
    </message>
    <message id="2775">
        <source>Sound Controller 10</source>
        <translation>Kontroler brzmienia 10</translation>
    </message>
    <message id="2776">
        <source>Portamento Control</source>
        <translation>Sterowanie portamento</translation>
    </message>
    <message id="2777">
        <source>Reverb Level</source>
        <translation>Poziom pogłosu</translation>
    </message>
    <message id="2778">
        <source>Tremolo Depth</source>
        <translation>Głębokość tremolo</translation>
    </message>
    <message id="2779">
        <source>Chorus Level</source>
        <translation>Poziom chorusu</translation>
    </message>
    <message id="2780">
        <source>Variation Level</source>
        <translation>Poziom wariacji</translation>
    </message>
    <message id="2781">
        <source>Phaser Depth</source>
        <translation>Głębokość phasera</translation>
    </message>
    <message id="2782">
        <source>Pitch Bend</source>
        <translation>Zmiana wysokości</translation>
    </message>
    <message id="4500">
        <source>The file's text encoding cannot be told: its words read differently as %s; name the encoding (--encoding)</source>
        <translation>Nie da się ustalić kodowania tekstu pliku: jego słowa czyta się różnie jako %s; podaj kodowanie (--encoding)</translation>
    </message>
    <message id="4501">
        <source>The file is UTF-16, which is not read; save it as UTF-8</source>
        <translation>Plik jest w UTF-16, którego program nie czyta; zapisz go jako UTF-8</translation>
    </message>
    <message id="4502">
        <source>Line %d: an untimed line was skipped: &quot;%s&quot;</source>
        <translation>Wiersz %d: pominięto wiersz bez czasu: &quot;%s&quot;</translation>
    </message>
    <message id="4503">
        <source>Line %d: the offset &quot;%s&quot; is no number and was left out</source>
        <translation>Wiersz %d: przesunięcie &quot;%s&quot; nie jest liczbą i pominięto je</translation>
    </message>
    <message id="4510">
        <source>Text encoding...</source>
        <translation>Kodowanie tekstu...</translation>
    </message>
    <message id="4511">
        <source>Convert the words to UTF-8</source>
        <translation>Zamień słowa na UTF-8</translation>
    </message>
    <message id="4512">
        <source>%1 (detected)</source>
        <translation>%1 (wykryte)</translation>
    </message>
    <message id="4513">
        <source>%1 (a guess)</source>
        <translation>%1 (przypuszczenie)</translation>
    </message>
    <message id="4514">
        <source>%1 (chosen)</source>
        <translation>%1 (wybrane)</translation>
    </message>
    <message id="4515">
        <source>Text encoding</source>
        <translation>Kodowanie tekstu</translation>
    </message>
    <message id="4516">
        <source>How the bytes of the song's words are read; the bytes themselves stay as they are. The first lines in the chosen encoding:</source>
        <translation>Jak czytać bajty słów utworu; same bajty się nie zmieniają. Podgląd pierwszych wierszy w wybranym kodowaniu:</translation>
    </message>
    <message id="4517">
        <source>&quot;%1&quot; cannot be written in %2. Convert the song's words to UTF-8 first?</source>
        <translation>Znaku &quot;%1&quot; nie da się zapisać w kodowaniu %2. Zamienić najpierw słowa utworu na UTF-8?</translation>
    </message>
    <message id="4520">
        <source>Convert the words to...</source>
        <translation>Zamień słowa na kodowanie...</translation>
    </message>
    <message id="4521">
        <source>Convert the words</source>
        <translation>Zamiana kodowania słów</translation>
    </message>
    <message id="4522">
        <source>The song's words are rewritten in the chosen encoding, as one Edit &gt; Undo step. An encoding that cannot hold all of them names the first character that does not fit.</source>
        <translation>Słowa utworu zostaną zapisane w wybranym kodowaniu, jako jeden krok Edycja &gt; Cofnij. Przy kodowaniu, które nie pomieści wszystkich, podany jest pierwszy znak, który się nie mieści.</translation>
    </message>
    <message id="4523">
        <source>&quot;%1&quot; cannot be written in %2; the words stay as they are.</source>
        <translation>Znaku &quot;%1&quot; nie da się zapisać w kodowaniu %2; słowa pozostają bez zmian.</translation>
    </message>
    <message id="4524">
        <source>%1 (&quot;%2&quot; does not fit)</source>
        <translation>%1 (nie mieści się &quot;%2&quot;)</translation>
    </message>
    <message id="4525">
        <source>Duet (UltraStar), words of:</source>
        <translation>Duet (UltraStar), słowa śpiewaka:</translation>
    </message>
    <message id="4526">
        <source>voice %1 (P%1)</source>
        <translation>głos %1 (P%1)</translation>
    </message>
    <message id="4527">
        <source>Convert the words to %1</source>
        <translation>Zamiana słów na %1</translation>
    </message>
    <message id="4600">
        <source>Song</source>
        <translation>Utwór</translation>
    </message>
    <message id="4601">
        <source>Key and tempo</source>
        <translation>Tonacja i tempo</translation>
    </message>
    <message id="4602">
        <source>Key (semitones):</source>
        <translation>Tonacja (półtony):</translation>
    </message>
    <message id="4603">
        <source>Tempo (%):</source>
        <translation>Tempo (%):</translation>
    </message>
    <message id="4604">
        <source>Nothing was changed: a note of channel %1 in bar %2 would leave keys 0-127.</source>
        <translation>Nie zmieniono: nuta kanału %1 w takcie %2 wyszłaby poza klawisze 0-127.</translation>
    </message>
    <message id="4605">
        <source>Key %1, tempo %2 %</source>
        <translation>Tonacja %1, tempo %2 %</translation>
    </message>
    <message id="4606">
        <source>Melody:</source>
        <translation>Melodia:</translation>
    </message>
    <message id="4607">
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message id="4608">
        <source>soft</source>
        <translation>cicho</translation>
    </message>
    <message id="4609">
        <source>normal</source>
        <translation>normalnie</translation>
    </message>
    <message id="4610">
        <source>strong</source>
        <translation>głośno</translation>
    </message>
    <message id="4611">
        <source>Key:</source>
        <translation>Tonacja:</translation>
    </message>
    <message id="4612">
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message id="4613">
        <source>Pitch bars</source>
        <translation>Paski wysokości dźwięku</translation>
    </message>
    <message id="4620">
        <source>above the lines</source>
        <translation>nad wierszami</translation>
    </message>
    <message id="4621">
        <source>below the lines</source>
        <translation>pod wierszami</translation>
    </message>
    <message id="4700">
        <source>Check for module</source>
        <translation>Sprawdź dla modułu</translation>
    </message>
    <message id="4701">
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message id="4702">
        <source>warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message id="4703">
        <source>note</source>
        <translation>uwaga</translation>
    </message>
    <message id="4704">
        <source>Still on the wire %1 ms after the next note of its channel is due</source>
        <translation>Wciąż w kablu MIDI %1 ms po czasie następnej nuty tego kanału</translation>
    </message>
    <message id="4705">
        <source>The set-up before this note makes it %1 ms late</source>
        <translation>Ustawienia przed tą nutą opóźniają ją o %1 ms</translation>
    </message>
    <message id="4706">
        <source>The next message follows the reset after %1 ms; the module needs 50 ms</source>
        <translation>Następny komunikat przychodzi %1 ms po resecie; moduł potrzebuje 50 ms</translation>
    </message>
    <message id="4707">
        <source>Bank %1/%2 program %3 is not on the %4; it plays the capital tone %5 (bank %6)</source>
        <translation>Banku %1/%2 programu %3 nie ma w %4; zagra brzmienie główne %5 (bank %6)</translation>
    </message>
    <message id="4708">
        <source>Drum set %1 is not on the %2; it plays %3 (%4)</source>
        <translation>Zestawu perkusji %1 nie ma w %2; zagra %3 (%4)</translation>
    </message>
    <message id="4709">
        <source>The %1 has no SC-88 system modes: the System Mode Set is ignored</source>
        <translation>%1 nie ma trybów systemowych SC-88: System Mode Set zostanie pominięty</translation>
    </message>
    <message id="4710">
        <source>Voices of the SC-88 map after a GS reset alone: send System Mode Set or bank LSB</source>
        <translation>Brzmienia mapy SC-88 po samym resecie GS: wyślij System Mode Set albo bank LSB</translation>
    </message>
    <message id="4711">
        <source>fixed: %1 set-up messages spread, %2 voices replaced</source>
        <translation>poprawiono: rozłożono %1 komunikatów ustawień, zamieniono %2 brzmień</translation>
    </message>
    <message id="4712">
        <source>one empty bar added in front: the song starts a bar later</source>
        <translation>dodano jeden pusty takt na początku: utwór zaczyna się takt później</translation>
    </message>
    <message id="4713">
        <source>after the fixes:</source>
        <translation>po poprawkach:</translation>
    </message>
    <message id="4714">
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message id="4715">
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message id="4716">
        <source>Fix</source>
        <translation>Popraw</translation>
    </message>
    <message id="4717">
        <source>Nothing to report for the %1</source>
        <translation>Nic do zgłoszenia dla %1</translation>
    </message>
    <message id="4718">
        <source>Position|Severity|Kind|Channel|Message</source>
        <translation>Pozycja|Waga|Rodzaj|Kanał|Komunikat</translation>
    </message>
    <message id="4720">
        <source>Fix all</source>
        <translation>Popraw wszystko</translation>
    </message>
    <message id="4721">
        <source>%1 set-up bursts left as they are: no room before their next note</source>
        <translation>%1 serii komunikatów ustawień pozostawiono bez zmian: brak miejsca przed następną nutą</translation>
    </message>
    <message id="4722">
        <source>Fix: module finding</source>
        <translation>Popraw: uwaga dla modułu</translation>
    </message>
    <message id="4723">
        <source>nothing to fix</source>
        <translation>nic do poprawienia</translation>
    </message>
    <message id="4801">
        <source>Solfex GS did not end properly while %s had unsaved changes. Bring those changes back?</source>
        <translation>Solfex GS nie zakończył się poprawnie, gdy w pliku %s były niezapisane zmiany. Przywrócić te zmiany?</translation>
    </message>
    <message id="4802">
        <source>Note: the file on disk has changed since then; the restored changes replace it only when you save.</source>
        <translation>Uwaga: plik na dysku zmienił się od tamtej pory; przywrócone zmiany zastąpią go dopiero przy zapisie.</translation>
    </message>
    <message id="4803">
        <source>Restore unsaved changes</source>
        <translation>Przywrócenie niezapisanych zmian</translation>
    </message>
    <message id="4804">
        <source>Playback: real-time scheduling (SCHED_FIFO); events leave on time even when the processor is busy.</source>
        <translation>Odtwarzanie: w czasie rzeczywistym (SCHED_FIFO), zdarzenia wychodzą na czas także przy zajętym procesorze.</translation>
    </message>
    <message id="4805">
        <source>Playback: raised priority (the system allows no real-time scheduling); events may leave late when the processor is busy.</source>
        <translation>Odtwarzanie: podwyższony priorytet (system nie pozwala na czas rzeczywisty); przy zajętym procesorze zdarzenia mogą się spóźniać.</translation>
    </message>
    <message id="4806">
        <source>Playback: normal priority (the system allows neither real-time scheduling nor a raised priority); events may leave late when the processor is busy.</source>
        <translation>Odtwarzanie: zwykły priorytet (system nie pozwala ani na czas rzeczywisty, ani na podwyższony priorytet); przy zajętym procesorze zdarzenia mogą się spóźniać.</translation>
    </message>
    <message id="4900">
        <source>Validation SMF of a folder...</source>
        <translation>Walidacja SMF folderu...</translation>
    </message>
    <message id="4901">
        <source>Super Revoice of a folder...</source>
        <translation>Super Revoice folderu...</translation>
    </message>
    <message id="4902">
        <source>Choose the folder of songs</source>
        <translation>Wybierz folder z piosenkami</translation>
    </message>
    <message id="4903">
        <source>Choose the folder for the results</source>
        <translation>Wybierz folder na wyniki</translation>
    </message>
    <message id="4904">
        <source>Song %1 of %2: %3</source>
        <translation>Piosenka %1 z %2: %3</translation>
    </message>
    <message id="4905">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="4906">
        <source>Done: %1 of %2 songs saved in %3.</source>
        <translation>Gotowe: %1 z %2 piosenek zapisano w %3.</translation>
    </message>
    <message id="4907">
        <source>Stopped after %1 of %2 songs; the songs done are saved in %3.</source>
        <translation>Przerwano po %1 z %2 piosenek; gotowe piosenki są zapisane w %3.</translation>
    </message>
    <message id="4908">
        <source>These songs could not be worked on:</source>
        <translation>Nie udało się opracować tych piosenek:</translation>
    </message>
    <message id="4909">
        <source>The results must go to another folder than the songs.</source>
        <translation>Wyniki muszą trafić do innego folderu niż piosenki.</translation>
    </message>
    <message id="4910">
        <source>There are no songs in this folder (.mid, .kar, .sty, .prs, .sst).</source>
        <translation>W tym folderze nie ma piosenek (.mid, .kar, .sty, .prs, .sst).</translation>
    </message>
    <message id="4911">
        <source>Finishing the songs in hand...</source>
        <translation>Kończenie piosenek w toku...</translation>
    </message>
    <message id="4912">
        <source>The whole report is saved in %1.</source>
        <translation>Pełny raport zapisano w %1.</translation>
    </message>
</context>
</TS>
