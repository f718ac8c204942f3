<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="100">
        <source>during opening the file unknown error occurred</source>
        <translation>beim Öffnen der Datei ist ein unbekannter Fehler aufgetreten</translation>
    </message>
    <message id="101">
        <source>track of the file is corrupted</source>
        <translation>die Spur der Datei ist beschädigt</translation>
    </message>
    <message id="102">
        <source>the midi file was opened: </source>
        <translation>die MIDI-Datei wurde geöffnet: </translation>
    </message>
    <message id="103">
        <source>the midi file without of  midi track</source>
        <translation>MIDI-Datei ohne MIDI-Spur</translation>
    </message>
    <message id="104">
        <source>unsupported file format</source>
        <translation>nicht unterstütztes Dateiformat</translation>
    </message>
    <message id="105">
        <source>the file is corrupted</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message id="106">
        <source>incompatible file</source>
        <translation>inkompatible Datei</translation>
    </message>
    <message id="107">
        <source>no access to the file</source>
        <translation>kein Zugriff auf die Datei</translation>
    </message>
    <message id="109">
        <source>the style file was opened: </source>
        <translation>die Style-Datei wurde geöffnet: </translation>
    </message>
    <message id="115">
        <source>the midi track contains unknown or incorrect data</source>
        <translation>die MIDI-Spur enthält unbekannte oder fehlerhafte Daten</translation>
    </message>
    <message id="116">
        <source>the style file was saved successfully</source>
        <translation>die Style-Datei wurde erfolgreich gespeichert</translation>
    </message>
    <message id="117">
        <source>during saving the file an error occurred</source>
        <translation>beim Speichern der Datei ist ein Fehler aufgetreten</translation>
    </message>
    <message id="118">
        <source>no access to the file, file was not saved</source>
        <translation>kein Zugriff auf die Datei, die Datei wurde nicht gespeichert</translation>
    </message>
    <message id="119">
        <source>the file is corrupted, file was not saved</source>
        <translation>die Datei ist beschädigt, die Datei wurde nicht gespeichert</translation>
    </message>
    <message id="120">
        <source>the midi file was saved successfully</source>
        <translation>die MIDI-Datei wurde erfolgreich gespeichert</translation>
    </message>
    <message id="121">
        <source>encoding SMF0 completed successfully</source>
        <translation>SMF0-Kodierung erfolgreich abgeschlossen</translation>
    </message>
    <message id="122">
        <source>error: SMF0 encoder - too small buffer for the track</source>
        <translation>Fehler: SMF0-Kodierer - zu kleiner Puffer für die Spur</translation>
    </message>
    <message id="123">
        <source>error: SMF0 encoder - negative value DetaTime or Event length</source>
        <translation>Fehler: SMF0-Kodierer - negativer Wert von DeltaTime oder Ereignislänge</translation>
    </message>
    <message id="124">
        <source>the style file was saved, no CASM data</source>
        <translation>die Style-Datei wurde gespeichert, keine CASM-Daten</translation>
    </message>
    <message id="125">
        <source>the marker end of track appeared earlier than it should</source>
        <translation>die Endmarke der Spur erscheint früher als erwartet</translation>
    </message>
    <message id="126">
        <source>lack the marker end of track</source>
        <translation>die Endmarke der Spur fehlt</translation>
    </message>
    <message id="127">
        <source>untypical end of track</source>
        <translation>untypisches Spurende</translation>
    </message>
    <message id="128">
        <source>converter SMF to MTrk, errors occurred in the tracks</source>
        <translation>Konverter SMF zu MTrk, in den Spuren sind Fehler aufgetreten</translation>
    </message>
    <message id="129">
        <source>SInt</source>
        <translation>SInt</translation>
    </message>
    <message id="130">
        <source>the file is too large (over 64 MB), it was not opened</source>
        <translation>die Datei ist zu groß (über 64 MB) und wurde nicht geöffnet</translation>
    </message>
    <message id="140">
        <source>transposition was done - range: %s, channel: %d, notes from %d thru %d</source>
        <translation>Transposition ausgeführt - Bereich: %s, Kanal: %d, Noten von %d bis %d</translation>
    </message>
    <message id="141">
        <source>transposition wasn't done, pitch of notes outside the scale - section: %s, channel: %d</source>
        <translation>Transposition nicht ausgeführt, Tonhöhe der Noten außerhalb des Umfangs - Abschnitt: %s, Kanal: %d</translation>
    </message>
    <message id="142">
        <source>transposition was done - range from: %d thru: %d, channel: %d, notes from %d thru %d</source>
        <translation>Transposition ausgeführt - Bereich von: %d bis: %d, Kanal: %d, Noten von %d bis %d</translation>
    </message>
    <message id="143">
        <source>transposition wasn't done, pitch of notes outside the scale - range from: %d thru %d, channel: %d</source>
        <translation>Transposition nicht ausgeführt, Tonhöhe der Noten außerhalb des Umfangs - Bereich von: %d bis %d, Kanal: %d</translation>
    </message>
    <message id="144">
        <source>Gate Time was modified - range from: %d thru: %d, channel: %d, notes from %d thru %d, amount of notes: %d</source>
        <translation>Gate Time geändert - Bereich von: %d bis: %d, Kanal: %d, Noten von %d bis %d, Anzahl der Noten: %d</translation>
    </message>
    <message id="145">
        <source>Velocity was modified - range: %s, channel: %d, notes from %d thru %d</source>
        <translation>Anschlagstärke geändert - Bereich: %s, Kanal: %d, Noten von %d bis %d</translation>
    </message>
    <message id="146">
        <source>too much NoteOn ( %d ) - range: %s, channel: %d</source>
        <translation>zu viele NoteOn ( %d ) - Bereich: %s, Kanal: %d</translation>
    </message>
    <message id="147">
        <source>too much NoteOff ( %d ) - range: %s, channel: %d</source>
        <translation>zu viele NoteOff ( %d ) - Bereich: %s, Kanal: %d</translation>
    </message>
    <message id="148">
        <source>midi events were removed - range from: %d thru: %d, channel: %d, amount of notes: %d</source>
        <translation>MIDI-Ereignisse entfernt - Bereich von: %d bis: %d, Kanal: %d, Anzahl der Noten: %d</translation>
    </message>
    <message id="149">
        <source>midi events were copied - range from: %d thru: %d, channel: %d, target place: %d, target channel: %d</source>
        <translation>MIDI-Ereignisse kopiert - Bereich von: %d bis: %d, Kanal: %d, Zielposition: %d, Zielkanal: %d</translation>
    </message>
    <message id="150">
        <source>for the removed note wasn't found NoteOff event</source>
        <translation>für die entfernte Note wurde kein NoteOff-Ereignis gefunden</translation>
    </message>
    <message id="151">
        <source>GateTime correction was done - Gate Time MAX: %d notes, Gate Time MIN: %d notes, redundant NoteOff were removed: %d notes</source>
        <translation>GateTime-Korrektur ausgeführt - Gate Time MAX: %d Noten, Gate Time MIN: %d Noten, überflüssige NoteOff entfernt: %d Noten</translation>
    </message>
    <message id="152">
        <source>during correction of GateTime an error occurred</source>
        <translation>bei der GateTime-Korrektur ist ein Fehler aufgetreten</translation>
    </message>
    <message id="153">
        <source>were removed %d duplicates of notes</source>
        <translation>%d doppelte Noten wurden entfernt</translation>
    </message>
    <message id="154">
        <source>during removing duplicates of notes an error occurred</source>
        <translation>beim Entfernen doppelter Noten ist ein Fehler aufgetreten</translation>
    </message>
    <message id="156">
        <source>merged channel %d and channel %d in range %s was done, recommend execute the 'Remove duplicate notes' function</source>
        <translation>Kanal %d und Kanal %d im Bereich %s wurden zusammengeführt, empfohlen wird die Funktion 'Doppelte Noten entfernen'</translation>
    </message>
    <message id="157">
        <source>channel copying was done - range: %s, source channel: %d, target channel: %d</source>
        <translation>Kanal kopiert - Bereich: %s, Quellkanal: %d, Zielkanal: %d</translation>
    </message>
    <message id="158">
        <source>channel moving was done - range: %s, source channel: %d, target channel: %d</source>
        <translation>Kanal verschoben - Bereich: %s, Quellkanal: %d, Zielkanal: %d</translation>
    </message>
    <message id="159">
        <source>channel was removed - range: %s, number %d</source>
        <translation>Kanal wurde entfernt - Bereich: %s, Nummer %d</translation>
    </message>
    <message id="160">
        <source>splitting of channels was done - range: %s, source channel %d , target channel %d</source>
        <translation>Kanäle aufgeteilt - Bereich: %s, Quellkanal %d , Zielkanal %d</translation>
    </message>
    <message id="161">
        <source>modification tempo was done successfully</source>
        <translation>Tempoänderung erfolgreich ausgeführt</translation>
    </message>
    <message id="162">
        <source>the selective transpositions was done - range: %s, channel %d</source>
        <translation>selektive Transpositionen ausgeführt - Bereich: %s, Kanal %d</translation>
    </message>
    <message id="163">
        <source>gluing of notes was done - channel: %d, amount: %d</source>
        <translation>Noten verbunden - Kanal: %d, Anzahl: %d</translation>
    </message>
    <message id="164">
        <source>the channel of chords has been added, amount of chords: %d</source>
        <translation>Akkordkanal hinzugefügt, Anzahl der Akkorde: %d</translation>
    </message>
    <message id="165">
        <source>quantization was done - range from: %d thru: %d, channel: %d, notes from %d thru %d, amount of notes: %d</source>
        <translation>Quantisierung ausgeführt - Bereich von: %d bis: %d, Kanal: %d, Noten von %d bis %d, Anzahl der Noten: %d</translation>
    </message>
    <message id="166">
        <source>channels exchange was done - section: %s, channel: %d and channel: %d</source>
        <translation>Kanäle getauscht - Abschnitt: %s, Kanal: %d und Kanal: %d</translation>
    </message>
    <message id="170">
        <source>were removed %d unnecessary notes</source>
        <translation>%d unnötige Noten wurden entfernt</translation>
    </message>
    <message id="171">
        <source>were removed redundant controllers</source>
        <translation>überflüssige Controller wurden entfernt</translation>
    </message>
    <message id="172">
        <source>no dictionary, without dictionary Validation SMF function will not work!</source>
        <translation>kein Wörterbuch, ohne Wörterbuch funktioniert die Funktion Validierung SMF nicht!</translation>
    </message>
    <message id="173">
        <source>the 'Change NRPN to CC' (71, 72, 73, 74, 75) was done</source>
        <translation>'NRPN zu CC ändern' (71, 72, 73, 74, 75) wurde ausgeführt</translation>
    </message>
    <message id="174">
        <source>were changed %d RPN and %d NRPN to Exclusive</source>
        <translation>%d RPN und %d NRPN wurden in Exclusive umgewandelt</translation>
    </message>
    <message id="175">
        <source>were changed %d Exclusive to CC/PC</source>
        <translation>%d Exclusive wurden in CC/PC umgewandelt</translation>
    </message>
    <message id="176">
        <source>the 'Volume to Expression' was done</source>
        <translation>'Lautstärke zu Expression' wurde ausgeführt</translation>
    </message>
    <message id="177">
        <source>were removed %d duplicates of controllers</source>
        <translation>%d doppelte Controller wurden entfernt</translation>
    </message>
    <message id="178">
        <source>the 'Arrangement of initial controllers' was done</source>
        <translation>'Anordnung der Anfangscontroller' wurde ausgeführt</translation>
    </message>
    <message id="180">
        <source>were copied events in the scope from: %d tick, thru: %d tick, to: %d tick</source>
        <translation>Ereignisse im Bereich von: %d Tick, bis: %d Tick, nach: %d Tick kopiert</translation>
    </message>
    <message id="181">
        <source>were removed events in the scope from: %d tick, thru: %d tick</source>
        <translation>Ereignisse im Bereich von: %d Tick, bis: %d Tick entfernt</translation>
    </message>
    <message id="182">
        <source>were changed TEXT to LYRIC events</source>
        <translation>TEXT-Ereignisse wurden in LYRIC umgewandelt</translation>
    </message>
    <message id="183">
        <source>were removed diacritics chars</source>
        <translation>diakritische Zeichen wurden entfernt</translation>
    </message>
    <message id="184">
        <source>'Lyric formatting' was done</source>
        <translation>'Liedtext-Formatierung' wurde ausgeführt</translation>
    </message>
    <message id="185">
        <source>modulators been removed - channel: %d, amount: %d</source>
        <translation>Modulatoren entfernt - Kanal: %d, Anzahl: %d</translation>
    </message>
    <message id="187">
        <source>were changed %d other banks to banks of General Midi</source>
        <translation>%d andere Bänke wurden in General-MIDI-Bänke umgewandelt</translation>
    </message>
    <message id="340">
        <source>Check karaoke</source>
        <translation>Karaoke prüfen</translation>
    </message>
    <message id="341">
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message id="342">
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="343">
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message id="344">
        <source>Syllable %d ticks off the melody's nearest note</source>
        <translation>Silbe %d Ticks neben der nächsten Melodienote</translation>
    </message>
    <message id="345">
        <source>Melody note without a syllable</source>
        <translation>Melodienote ohne Silbe</translation>
    </message>
    <message id="346">
        <source>Second syllable on one note</source>
        <translation>Zweite Silbe auf derselben Note</translation>
    </message>
    <message id="347">
        <source>Syllables %d ms apart: too close to read</source>
        <translation>Silben %d ms auseinander: zu dicht zum Lesen</translation>
    </message>
    <message id="348">
        <source>Empty syllable</source>
        <translation>Leere Silbe</translation>
    </message>
    <message id="349">
        <source>A character the song's text cannot hold</source>
        <translation>Ein Zeichen, das der Liedtext nicht aufnehmen kann</translation>
    </message>
    <message id="350">
        <source>Line of %d characters: too long for the lyric view</source>
        <translation>Zeile mit %d Zeichen: zu lang für die Textanzeige</translation>
    </message>
    <message id="351">
        <source>Line shown %d ms before it is sung: too late to read</source>
        <translation>Zeile %d ms vor dem Singen sichtbar: zu spät zum Lesen</translation>
    </message>
    <message id="352">
        <source>%d melody notes outside the singable range (farthest %s)</source>
        <translation>%d Melodienoten außerhalb des singbaren Umfangs (am weitesten %s)</translation>
    </message>
    <message id="353">
        <source>Melody from %s to %s: %d semitones, too wide to sing</source>
        <translation>Melodie von %s bis %s: %d Halbtöne, zu weit zum Singen</translation>
    </message>
    <message id="354">
        <source>Lyrics, but the melody has no notes</source>
        <translation>Text vorhanden, aber die Melodie hat keine Noten</translation>
    </message>
    <message id="355">
        <source>The song has no title (no @T tag, no sequence name)</source>
        <translation>Das Lied hat keinen Titel (kein @T-Tag, kein Sequenzname)</translation>
    </message>
    <message id="356">
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message id="357">
        <source>Fix all of this kind</source>
        <translation>Alle dieser Art beheben</translation>
    </message>
    <message id="358">
        <source>Melody: channel %d (as chosen)</source>
        <translation>Melodie: Kanal %d (gewählt)</translation>
    </message>
    <message id="359">
        <source>Melody: channel %d (most syllables on its notes)</source>
        <translation>Melodie: Kanal %d (die meisten Silben auf seinen Noten)</translation>
    </message>
    <message id="360">
        <source>No melody channel</source>
        <translation>Kein Melodiekanal</translation>
    </message>
    <message id="361">
        <source>%d errors, %d warnings, %d notes</source>
        <translation>%d Fehler, %d Warnungen, %d Hinweise</translation>
    </message>
    <message id="362">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="363">
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message id="364">
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message id="365">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="366">
        <source>Fix</source>
        <translation>Korrektur</translation>
    </message>
    <message id="367">
        <source>move to %s</source>
        <translation>verschieben nach %s</translation>
    </message>
    <message id="368">
        <source>remove</source>
        <translation>entfernen</translation>
    </message>
    <message id="369">
        <source>Thresholds</source>
        <translation>Schwellen</translation>
    </message>
    <message id="370">
        <source>On the note within 1/n</source>
        <translation>Auf der Note innerhalb 1/n</translation>
    </message>
    <message id="371">
        <source>Move at most 1/n</source>
        <translation>Höchstens 1/n verschieben</translation>
    </message>
    <message id="372">
        <source>Shortest gap (ms)</source>
        <translation>Kürzester Abstand (ms)</translation>
    </message>
    <message id="373">
        <source>Longest line (characters)</source>
        <translation>Längste Zeile (Zeichen)</translation>
    </message>
    <message id="374">
        <source>Reading time (ms)</source>
        <translation>Lesezeit (ms)</translation>
    </message>
    <message id="375">
        <source>Lowest key</source>
        <translation>Tiefste Taste</translation>
    </message>
    <message id="376">
        <source>Highest key</source>
        <translation>Höchste Taste</translation>
    </message>
    <message id="377">
        <source>Widest melody (semitones)</source>
        <translation>Weiteste Melodie (Halbtöne)</translation>
    </message>
    <message id="378">
        <source>Melody channel</source>
        <translation>Melodiekanal</translation>
    </message>
    <message id="379">
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message id="380">
        <source>Check the lyrics against the melody (F9)</source>
        <translation>Text gegen die Melodie prüfen (F9)</translation>
    </message>
    <message id="381">
        <source>Nothing to fix</source>
        <translation>Nichts zu beheben</translation>
    </message>
    <message id="400">
        <source>Voice editor, channel: </source>
        <translation>Klang-Editor, Kanal: </translation>
    </message>
    <message id="401">
        <source>Voice selection</source>
        <translation>Klangauswahl</translation>
    </message>
    <message id="403">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="410">
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message id="412">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="413">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="414">
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message id="420">
        <source>Voice selection, channel: </source>
        <translation>Klangauswahl, Kanal: </translation>
    </message>
    <message id="421">
        <source>Voice type</source>
        <translation>Klangtyp</translation>
    </message>
    <message id="422">
        <source>[PG] GM family</source>
        <translation>[PG] GM-Familie</translation>
    </message>
    <message id="423">
        <source>[MSB,LSB] Variations</source>
        <translation>[MSB,LSB] Variationen</translation>
    </message>
    <message id="425">
        <source>Drum banks</source>
        <translation>Schlagzeugbänke</translation>
    </message>
    <message id="426">
        <source>Drum sets</source>
        <translation>Schlagzeug-Sets</translation>
    </message>
    <message id="430">
        <source>Mixing console</source>
        <translation>Mischpult</translation>
    </message>
    <message id="431">
        <source>Was changed, you want to save?</source>
        <translation>Es wurde geändert, möchten Sie speichern?</translation>
    </message>
    <message id="434">
        <source>mixing console - performed successfully</source>
        <translation>Mischpult - erfolgreich ausgeführt</translation>
    </message>
    <message id="437">
        <source>mixing console - performed, but not written: %s</source>
        <translation>Mischpult - ausgeführt, aber nicht geschrieben: %s</translation>
    </message>
    <message id="440">
        <source>Velocity/Pitch editor, channel: </source>
        <translation>Dynamik-/Tonhöhen-Editor, Kanal: </translation>
    </message>
    <message id="441">
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message id="442">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="443">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="444">
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message id="445">
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message id="446">
        <source>Velocity/Pitch</source>
        <translation>Anschlag/Tonhöhe</translation>
    </message>
    <message id="447">
        <source>Enable details</source>
        <translation>Details aktivieren</translation>
    </message>
    <message id="470">
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message id="471">
        <source>Reverb</source>
        <translation>Hall</translation>
    </message>
    <message id="472">
        <source>Chorus</source>
        <translation>Chorus</translation>
    </message>
    <message id="473">
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message id="474">
        <source>&lt; max Velo</source>
        <translation>&lt; Velo max</translation>
    </message>
    <message id="475">
        <source>&lt; ave Velo</source>
        <translation>&lt; Velo Ø</translation>
    </message>
    <message id="476">
        <source>&lt; min Velo</source>
        <translation>&lt; Velo min</translation>
    </message>
    <message id="477">
        <source>&lt; high Note</source>
        <translation>&lt; höchste</translation>
    </message>
    <message id="478">
        <source>&lt; low Note</source>
        <translation>&lt; tiefste</translation>
    </message>
    <message id="500">
        <source>Vocal Harmony Creator</source>
        <translation>Vokalharmonie-Generator</translation>
    </message>
    <message id="501">
        <source>Vocoder</source>
        <translation>Vocoder</translation>
    </message>
    <message id="502">
        <source>Do not make legato if pause between notes is higher than:</source>
        <translation>Kein Legato, wenn die Pause zwischen den Noten größer ist als:</translation>
    </message>
    <message id="503">
        <source>Extend duration of note to the nearest value for the notes without legato</source>
        <translation>Noten ohne Legato bis zum nächsten Notenwert verlängern</translation>
    </message>
    <message id="504">
        <source>Gluing</source>
        <translation>Verbinden</translation>
    </message>
    <message id="505">
        <source>Connect adjacent notes to one note</source>
        <translation>Benachbarte Noten zu einer Note verbinden</translation>
    </message>
    <message id="506">
        <source>Controllers</source>
        <translation>Controller</translation>
    </message>
    <message id="507">
        <source>Remove controllers of modulate from the channel</source>
        <translation>Modulations-Controller aus dem Kanal entfernen</translation>
    </message>
    <message id="508">
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message id="509">
        <source>absence</source>
        <translation>keine</translation>
    </message>
    <message id="510">
        <source>Chordal</source>
        <translation>Akkorde</translation>
    </message>
    <message id="511">
        <source>Amount of detected chords:</source>
        <translation>Anzahl erkannter Akkorde:</translation>
    </message>
    <message id="512">
        <source>Compilation of chords by notes</source>
        <translation>Akkorde aus Noten erstellen</translation>
    </message>
    <message id="513">
        <source>Compile of chords was done, you can make further editing in the Multieditor</source>
        <translation>Die Akkorde wurden erstellt, weiter bearbeiten können Sie sie im Multieditor</translation>
    </message>
    <message id="550">
        <source>Change of octave, channel: </source>
        <translation>Oktavwechsel, Kanal: </translation>
    </message>
    <message id="551">
        <source>from:</source>
        <translation>von:</translation>
    </message>
    <message id="552">
        <source>thru:</source>
        <translation>bis:</translation>
    </message>
    <message id="553">
        <source>Rule/Exception</source>
        <translation>Regel/Ausnahme</translation>
    </message>
    <message id="554">
        <source>Change octave only for notes</source>
        <translation>Oktave nur für die Noten ändern</translation>
    </message>
    <message id="555">
        <source>Change octave for all notes except the</source>
        <translation>Oktave für alle Noten ändern außer den</translation>
    </message>
    <message id="556">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="558">
        <source>Selector</source>
        <translation>Selektor</translation>
    </message>
    <message id="559">
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message id="560">
        <source>Multieditor</source>
        <translation>Multieditor</translation>
    </message>
    <message id="561">
        <source>notes amount:</source>
        <translation>Anzahl Noten:</translation>
    </message>
    <message id="562">
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message id="563">
        <source>Gate Time</source>
        <translation>Gate Time</translation>
    </message>
    <message id="564">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="565">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="566">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="567">
        <source>Copy range</source>
        <translation>Bereich kopieren</translation>
    </message>
    <message id="568">
        <source>Cut range</source>
        <translation>Bereich ausschneiden</translation>
    </message>
    <message id="569">
        <source>Quantize</source>
        <translation>Quantisieren</translation>
    </message>
    <message id="570">
        <source> - insert</source>
        <translation> - einfügen</translation>
    </message>
    <message id="571">
        <source> - edit</source>
        <translation> - bearbeiten</translation>
    </message>
    <message id="572">
        <source>Use the right mouse button to insert voice event.</source>
        <translation>Benutzen Sie die rechte Maustaste, um ein Klangereignis einzufügen.</translation>
    </message>
    <message id="573">
        <source>Part of song from %s to %s bar will be cut, to continue?</source>
        <translation>Der Teil des Songs von Takt %s bis %s wird ausgeschnitten, fortfahren?</translation>
    </message>
    <message id="574">
        <source>Target bar is %s, to continue?</source>
        <translation>Zieltakt ist %s, fortfahren?</translation>
    </message>
    <message id="576">
        <source>Part of song from %s to %s bar will be pasted to the target bar %s, to continue?</source>
        <translation>Der Teil des Songs von Takt %s bis %s wird in den Zieltakt %s eingefügt, fortfahren?</translation>
    </message>
    <message id="580">
        <source>Note editor</source>
        <translation>Noteneditor</translation>
    </message>
    <message id="581">
        <source>action includes all channels</source>
        <translation>Aktion umfasst alle Kanäle</translation>
    </message>
    <message id="582">
        <source>action includes only this channel</source>
        <translation>Aktion umfasst nur diesen Kanal</translation>
    </message>
    <message id="583">
        <source>action includes this channel and optional other</source>
        <translation>Aktion umfasst diesen Kanal und wahlweise weitere</translation>
    </message>
    <message id="585">
        <source>Do you insert text?</source>
        <translation>Text einfügen?</translation>
    </message>
    <message id="586">
        <source>More syllables than the space.</source>
        <translation>Mehr Silben als Platz.</translation>
    </message>
    <message id="587">
        <source>No data to copy.</source>
        <translation>Keine Daten zum Kopieren.</translation>
    </message>
    <message id="588">
        <source>No data to shift.</source>
        <translation>Keine Daten zum Verschieben.</translation>
    </message>
    <message id="589">
        <source>Shift by %d units, to continue?</source>
        <translation>Um %d Einheiten verschieben, fortfahren?</translation>
    </message>
    <message id="590">
        <source>Pitch Bend editor</source>
        <translation>Pitch-Bend-Editor</translation>
    </message>
    <message id="591">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="593">
        <source>Lyric formatting</source>
        <translation>Liedtext formatieren</translation>
    </message>
    <message id="594">
        <source>adjustment 'Carriage Return'</source>
        <translation>Anpassung „Wagenrücklauf“</translation>
    </message>
    <message id="595">
        <source>adjustment CR + lowercase</source>
        <translation>Anpassung CR + Kleinbuchstaben</translation>
    </message>
    <message id="596">
        <source>adjustment CR + uppercase</source>
        <translation>Anpassung CR + Großbuchstaben</translation>
    </message>
    <message id="597">
        <source>tools of text</source>
        <translation>Textwerkzeuge</translation>
    </message>
    <message id="599">
        <source>Take it</source>
        <translation>Nimm!</translation>
    </message>
    <message id="600">
        <source>Data enter</source>
        <translation>Dateneingabe</translation>
    </message>
    <message id="601">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="602">
        <source>Gate Time</source>
        <translation>Gate Time</translation>
    </message>
    <message id="603">
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message id="604">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="605">
        <source>Target bar</source>
        <translation>Zieltakt</translation>
    </message>
    <message id="606">
        <source>Target channel</source>
        <translation>Zielkanal</translation>
    </message>
    <message id="607">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="608">
        <source>Join controllers</source>
        <translation>Controller einbeziehen</translation>
    </message>
    <message id="609">
        <source>Pitch note from/thru</source>
        <translation>Tonhöhe von/bis</translation>
    </message>
    <message id="610">
        <source>Gate Time note from/thru</source>
        <translation>Gate Time der Note von/bis</translation>
    </message>
    <message id="611">
        <source>Gate Time value </source>
        <translation>Gate-Time-Wert </translation>
    </message>
    <message id="612">
        <source>Absolutely</source>
        <translation>Absolut</translation>
    </message>
    <message id="613">
        <source>Transposition value</source>
        <translation>Transpositionswert</translation>
    </message>
    <message id="614">
        <source>Shift</source>
        <translation>Verschiebung</translation>
    </message>
    <message id="615">
        <source>CC details</source>
        <translation>CC-Details</translation>
    </message>
    <message id="620">
        <source>Text editor</source>
        <translation>Texteditor</translation>
    </message>
    <message id="621">
        <source>Event type</source>
        <translation>Ereignistyp</translation>
    </message>
    <message id="623">
        <source>Open text</source>
        <translation>Text öffnen</translation>
    </message>
    <message id="624">
        <source>Save text</source>
        <translation>Text speichern</translation>
    </message>
    <message id="626">
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message id="627">
        <source>Shift text</source>
        <translation>Text verschieben</translation>
    </message>
    <message id="630">
        <source>Karaoke editor</source>
        <translation>Karaoke-Editor</translation>
    </message>
    <message id="631">
        <source>Quick insert</source>
        <translation>Schnell einfügen</translation>
    </message>
    <message id="632">
        <source>From bar</source>
        <translation>Ab Takt</translation>
    </message>
    <message id="633">
        <source>To bar</source>
        <translation>Bis Takt</translation>
    </message>
    <message id="634">
        <source>Syllables</source>
        <translation>Silben</translation>
    </message>
    <message id="635">
        <source>Divide</source>
        <translation>Teilen</translation>
    </message>
    <message id="636">
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message id="637">
        <source>auto delete</source>
        <translation>autom. löschen</translation>
    </message>
    <message id="638">
        <source>auto syllable</source>
        <translation>autom. Silben</translation>
    </message>
    <message id="639">
        <source>Delete text</source>
        <translation>Text löschen</translation>
    </message>
    <message id="640">
        <source>Channels manager</source>
        <translation>Kanalmanager</translation>
    </message>
    <message id="641">
        <source>Options Merge Of Channels - what to combine?</source>
        <translation>Optionen zum Zusammenführen der Kanäle - was kombinieren?</translation>
    </message>
    <message id="643">
        <source>during transposed an errors occurred, before saving, please listen the song!</source>
        <translation>bei der Transposition sind Fehler aufgetreten, bitte hören Sie den Song vor dem Speichern an!</translation>
    </message>
    <message id="644">
        <source>there are notes on the edge of scale, that will be not transposed, to continue?</source>
        <translation>es gibt Noten am Rand der Skala, die nicht transponiert werden, fortfahren?</translation>
    </message>
    <message id="645">
        <source>&lt; semitones</source>
        <translation>&lt; Halbtöne</translation>
    </message>
    <message id="646">
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message id="650">
        <source>Drum splitter</source>
        <translation>Schlagzeug-Splitter</translation>
    </message>
    <message id="651">
        <source>Note splitter</source>
        <translation>Noten-Splitter</translation>
    </message>
    <message id="652">
        <source>Drum Kit, channel no. %d</source>
        <translation>Schlagzeug-Set, Kanal Nr. %d</translation>
    </message>
    <message id="653">
        <source>Notes, channel no. %d</source>
        <translation>Noten, Kanal Nr. %d</translation>
    </message>
    <message id="654">
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message id="655">
        <source>Free midi channels</source>
        <translation>Freie MIDI-Kanäle</translation>
    </message>
    <message id="656">
        <source>Number of occurrences</source>
        <translation>Anzahl der Vorkommen</translation>
    </message>
    <message id="657">
        <source>&lt; high note</source>
        <translation>&lt; höchste</translation>
    </message>
    <message id="658">
        <source>&lt; low note</source>
        <translation>&lt; tiefste</translation>
    </message>
    <message id="659">
        <source>&lt; black keys</source>
        <translation>&lt; schw. Tasten</translation>
    </message>
    <message id="660">
        <source>Instrument - setup</source>
        <translation>Instrument - Einstellungen</translation>
    </message>
    <message id="661">
        <source>Your instrument</source>
        <translation>Ihr Instrument</translation>
    </message>
    <message id="662">
        <source>Voice map:</source>
        <translation>Klangtabelle:</translation>
    </message>
    <message id="663">
        <source>MIDI device</source>
        <translation>MIDI-Gerät</translation>
    </message>
    <message id="664">
        <source>Output port:</source>
        <translation>Ausgabeport:</translation>
    </message>
    <message id="665">
        <source>Playback control</source>
        <translation>Wiedergabesteuerung</translation>
    </message>
    <message id="666">
        <source>Number of loop bars:</source>
        <translation>Anzahl der Schleifentakte:</translation>
    </message>
    <message id="667">
        <source>Mute pause</source>
        <translation>Stille bei Pause</translation>
    </message>
    <message id="668">
        <source>To load the new settings, please restart Solfex.</source>
        <translation>Um die neuen Einstellungen zu laden, starten Sie Solfex bitte neu.</translation>
    </message>
    <message id="669">
        <source>The chosen file is not of the instrument definition file for Solfex.</source>
        <translation>Die gewählte Datei ist keine Instrumentdefinitionsdatei für Solfex.</translation>
    </message>
    <message id="680">
        <source>Controller editor</source>
        <translation>Controller-Editor</translation>
    </message>
    <message id="681">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="690">
        <source>Poly After Touch editor</source>
        <translation>Poly-Aftertouch-Editor</translation>
    </message>
    <message id="700">
        <source>Program Change editor</source>
        <translation>Programmwechsel-Editor</translation>
    </message>
    <message id="705">
        <source>Modify song tempo</source>
        <translation>Songtempo ändern</translation>
    </message>
    <message id="706">
        <source>faster</source>
        <translation>schneller</translation>
    </message>
    <message id="707">
        <source>slower</source>
        <translation>langsamer</translation>
    </message>
    <message id="710">
        <source>Chanel After Touch editor</source>
        <translation>Kanal-Aftertouch-Editor</translation>
    </message>
    <message id="715">
        <source>Offset editor (+, -)</source>
        <translation>Versatz-Editor (+, -)</translation>
    </message>
    <message id="720">
        <source>System Exclusive editor</source>
        <translation>System-Exclusive-Editor</translation>
    </message>
    <message id="721">
        <source>&quot;%s&quot; is not a hexadecimal digit: type 0-9, A-F and blanks.</source>
        <translation>„%s“ ist keine Hexadezimalziffer: erlaubt sind 0-9, A-F und Leerzeichen.</translation>
    </message>
    <message id="722">
        <source>Not hexadecimal, left out of the message: %s</source>
        <translation>Nicht hexadezimal, in der Nachricht ausgelassen: %s</translation>
    </message>
    <message id="723">
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message id="724">
        <source>Incomplete Roland message: it needs device ID, model ID, command, three address bytes, data and the checksum.</source>
        <translation>Unvollständige Roland-Nachricht: nötig sind Geräte-ID, Modell-ID, Befehl, drei Adressbytes, Daten und die Prüfsumme.</translation>
    </message>
    <message id="725">
        <source>DrumSet</source>
        <translation>Schlagzeug-Set</translation>
    </message>
    <message id="726">
        <source>The SysEx definition file does not describe this Roland message.</source>
        <translation>Die SysEx-Definitionsdatei beschreibt diese Roland-Nachricht nicht.</translation>
    </message>
    <message id="727">
        <source>Apply the message as it is?</source>
        <translation>Die Nachricht so übernehmen?</translation>
    </message>
    <message id="730">
        <source>Meta Events editor</source>
        <translation>Meta-Ereignis-Editor</translation>
    </message>
    <message id="731">
        <source>Key Signature</source>
        <translation>Tonart</translation>
    </message>
    <message id="732">
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message id="733">
        <source>Time Signature</source>
        <translation>Taktart</translation>
    </message>
    <message id="740">
        <source>Insert event</source>
        <translation>Ereignis einfügen</translation>
    </message>
    <message id="741">
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message id="742">
        <source>Text event</source>
        <translation>Textereignis</translation>
    </message>
    <message id="750">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="760">
        <source>Validation SMF %s - setup</source>
        <translation>Validierung SMF %s - Einstellungen</translation>
    </message>
    <message id="762">
        <source>Important initial controllers</source>
        <translation>Wichtige Anfangscontroller</translation>
    </message>
    <message id="763">
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message id="764">
        <source>For midi files (SMF)</source>
        <translation>Für MIDI-Dateien (SMF)</translation>
    </message>
    <message id="765">
        <source>Remove unnecessary notes</source>
        <translation>Unnötige Noten entfernen</translation>
    </message>
    <message id="766">
        <source>Remove unnecessary controllers</source>
        <translation>Unnötige Controller entfernen</translation>
    </message>
    <message id="767">
        <source>Change NRPN to CC</source>
        <translation>NRPN in CC umwandeln</translation>
    </message>
    <message id="768">
        <source>NRPN  change to Exclusive</source>
        <translation>NRPN  in Exclusive umwandeln</translation>
    </message>
    <message id="769">
        <source>Change Exclusive to CC/PC</source>
        <translation>Exclusive in CC/PC umwandeln</translation>
    </message>
    <message id="770">
        <source>Change CC7 to CC11 (recommend)</source>
        <translation>CC7 in CC11 umwandeln (empfohlen)</translation>
    </message>
    <message id="771">
        <source>Remove duplicate controllers</source>
        <translation>Doppelte Controller entfernen</translation>
    </message>
    <message id="772">
        <source>Arrangement of initial controllers</source>
        <translation>Anfangscontroller ordnen</translation>
    </message>
    <message id="774">
        <source>Remove duplicate notes</source>
        <translation>Doppelte Noten entfernen</translation>
    </message>
    <message id="775">
        <source>Gate Time correct</source>
        <translation>Gate-Time-Korrektur</translation>
    </message>
    <message id="776">
        <source>SysEx other companies</source>
        <translation>SysEx anderer Hersteller</translation>
    </message>
    <message id="777">
        <source>Change other banks to GM banks</source>
        <translation>Andere Bänke in GM-Bänke umwandeln</translation>
    </message>
    <message id="780">
        <source>Super Revoice - setup</source>
        <translation>Super Revoice - Einstellungen</translation>
    </message>
    <message id="781">
        <source>Level </source>
        <translation>Ebene </translation>
    </message>
    <message id="783">
        <source>Drums channel</source>
        <translation>Schlagzeugkanal</translation>
    </message>
    <message id="784">
        <source>Bass channel</source>
        <translation>Basskanal</translation>
    </message>
    <message id="785">
        <source>absolutely</source>
        <translation>absolut</translation>
    </message>
    <message id="786">
        <source>Only Super Revoice</source>
        <translation>Nur Super Revoice</translation>
    </message>
    <message id="787">
        <source>Validation GS and Super Revoice</source>
        <translation>GS-Validierung und Super Revoice</translation>
    </message>
    <message id="788">
        <source>The Super Revoice settings cannot be saved to %s (the folder is read-only or the disk is full). The file stays as it was and the change is undone.</source>
        <translation>Die Super-Revoice-Einstellungen können nicht in %s gespeichert werden (der Ordner ist schreibgeschützt oder der Datenträger voll). Die Datei bleibt unverändert, die Änderung wird verworfen.</translation>
    </message>
    <message id="789">
        <source>changed voice %d-%d-%d to %d-%d-%d on channel No. %d</source>
        <translation>Klang %d-%d-%d in %d-%d-%d auf Kanal Nr. %d geändert</translation>
    </message>
    <message id="880">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="881">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="882">
        <source>Undo %s</source>
        <translation>Rückgängig: %s</translation>
    </message>
    <message id="883">
        <source>Redo %s</source>
        <translation>Wiederholen: %s</translation>
    </message>
    <message id="884">
        <source>Change values</source>
        <translation>Werte ändern</translation>
    </message>
    <message id="885">
        <source>Insert events</source>
        <translation>Ereignisse einfügen</translation>
    </message>
    <message id="886">
        <source>Delete events</source>
        <translation>Ereignisse löschen</translation>
    </message>
    <message id="887">
        <source>Edit</source>
        <translation>Bearbeitung</translation>
    </message>
    <message id="888">
        <source>On notes</source>
        <translation>Auf Noten</translation>
    </message>
    <message id="889">
        <source>Insert the syllables one per note of the channel chosen for the timeline, within the range</source>
        <translation>Die Silben einzeln auf die Noten des für die Zeitleiste gewählten Kanals setzen, im Bereich</translation>
    </message>
    <message id="890">
        <source>%d syllables have no note left in the range, from &quot;%s&quot; on; they were not inserted.</source>
        <translation>%d Silben haben im Bereich keine Note mehr, ab „%s“; sie wurden nicht eingefügt.</translation>
    </message>
    <message id="891">
        <source>%d notes in the range have no syllable left.</source>
        <translation>%d Noten im Bereich haben keine Silbe mehr.</translation>
    </message>
    <message id="892">
        <source>The channel has no notes in the range.</source>
        <translation>Der Kanal hat im Bereich keine Noten.</translation>
    </message>
    <message id="893">
        <source>Export lyrics (LRC)...</source>
        <translation>Liedtext exportieren (LRC)...</translation>
    </message>
    <message id="894">
        <source>The song has no lyrics.</source>
        <translation>Das Lied hat keinen Liedtext.</translation>
    </message>
    <message id="895">
        <source>The range already has %d syllables. Replace them with the new ones (Yes), add the new ones to them (No), or cancel?</source>
        <translation>Im Bereich stehen schon %d Silben. Durch die neuen ersetzen (Ja), die neuen hinzufügen (Nein) oder abbrechen?</translation>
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
    <message id="940">
        <source>Insert note</source>
        <translation>Note einfügen</translation>
    </message>
    <message id="941">
        <source>Delete note</source>
        <translation>Note löschen</translation>
    </message>
    <message id="942">
        <source>Move note</source>
        <translation>Note verschieben</translation>
    </message>
    <message id="943">
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message id="944">
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message id="945">
        <source>Voice</source>
        <translation>Klang</translation>
    </message>
    <message id="946">
        <source>Channel mode</source>
        <translation>Kanalmodus</translation>
    </message>
    <message id="947">
        <source>Rescale</source>
        <translation>Skalieren</translation>
    </message>
    <message id="948">
        <source>Velocities</source>
        <translation>Anschlagstärken</translation>
    </message>
    <message id="949">
        <source>%s edit</source>
        <translation>%s bearbeiten</translation>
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
    <message id="959">
        <source>validation SMF was done</source>
        <translation>SMF-Validierung wurde durchgeführt</translation>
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
    <message id="965">
        <source>If you want to remove duplicate notes, please stop playing.</source>
        <translation>Wenn Sie doppelte Noten entfernen möchten, stoppen Sie bitte die Wiedergabe.</translation>
    </message>
    <message id="966">
        <source>If you want to make GateTime correction, please stop playing.</source>
        <translation>Wenn Sie eine GateTime-Korrektur durchführen möchten, stoppen Sie bitte die Wiedergabe.</translation>
    </message>
    <message id="967">
        <source>You can not delete Note Off event.</source>
        <translation>Ein Note-Off-Ereignis kann nicht gelöscht werden.</translation>
    </message>
    <message id="968">
        <source>If you want to delete midi event, please stop playing.</source>
        <translation>Wenn Sie ein MIDI-Ereignis löschen möchten, beenden Sie bitte die Wiedergabe.</translation>
    </message>
    <message id="969">
        <source>If you want to insert midi event, please stop playing.</source>
        <translation>Wenn Sie ein MIDI-Ereignis einfügen möchten, beenden Sie bitte die Wiedergabe.</translation>
    </message>
    <message id="971">
        <source>If you want to make 'Validation SMF', please stop playing.</source>
        <translation>Wenn Sie die 'SMF-Validierung' durchführen möchten, stoppen Sie bitte die Wiedergabe.</translation>
    </message>
    <message id="972">
        <source>-----begin-----validation</source>
        <translation>-----Beginn-----Validierung</translation>
    </message>
    <message id="973">
        <source>No sound: the song will play silently. Choose a MIDI output or a soundfont in the playback setup.</source>
        <translation>Kein Ton: das Lied wird stumm abgespielt. Wählen Sie einen MIDI-Ausgang oder eine Soundfont in den Wiedergabe-Einstellungen.</translation>
    </message>
    <message id="976">
        <source>Style files of Yamaha %sMidi and karaoke files (SMF) %s</source>
        <translation>Yamaha-Styledateien %sMIDI- und Karaokedateien (SMF) %s</translation>
    </message>
    <message id="984">
        <source>If you want make Super Revoice, please stop playing.</source>
        <translation>Um Super Revoice auszuführen, halten Sie bitte die Wiedergabe an.</translation>
    </message>
    <message id="986">
        <source>Some tracks of this file could not be read whole. Saving over it loses what could not be read. Save anyway?</source>
        <translation>Einige Spuren dieser Datei konnten nicht vollständig gelesen werden. Beim Überschreiben geht verloren, was nicht gelesen werden konnte. Trotzdem speichern?</translation>
    </message>
    <message id="987">
        <source>The file %s was not opened:</source>
        <translation>Die Datei %s wurde nicht geöffnet:</translation>
    </message>
    <message id="988">
        <source>The manual could not be opened. It is here: %s</source>
        <translation>Das Handbuch konnte nicht geöffnet werden. Es liegt hier: %s</translation>
    </message>
    <message id="990">
        <source>error in the dictionary slownik.ini: [%s] %s=%s is not a hexadecimal value, the step was stopped</source>
        <translation>Fehler im Wörterbuch slownik.ini: [%s] %s=%s ist kein Hexadezimalwert, der Schritt wurde abgebrochen</translation>
    </message>
    <message id="991">
        <source>The character &quot;%s&quot; cannot be written in the song's text (code page 1250). Nothing was inserted.</source>
        <translation>Das Zeichen „%s“ kann im Liedtext nicht gespeichert werden (Codepage 1250). Es wurde nichts eingefügt.</translation>
    </message>
    <message id="992">
        <source>These lines were not divided into syllables, the result would be too long:
%s</source>
        <translation>Diese Zeilen wurden nicht in Silben geteilt, das Ergebnis wäre zu lang:
%s</translation>
    </message>
    <message id="993">
        <source>The file %s cannot be read.</source>
        <translation>Die Datei %s kann nicht gelesen werden.</translation>
    </message>
    <message id="994">
        <source>The file %s cannot be written.</source>
        <translation>Die Datei %s kann nicht geschrieben werden.</translation>
    </message>
    <message id="995">
        <source>A syllable longer than 255 characters does not fit a lyric event. Nothing was inserted.</source>
        <translation>Eine Silbe mit mehr als 255 Zeichen passt in kein Lyric-Ereignis. Es wurde nichts eingefügt.</translation>
    </message>
    <message id="1100">
        <source>Singer's view</source>
        <translation>Sängeransicht</translation>
    </message>
    <message id="1101">
        <source>This song has no lyrics.</source>
        <translation>Dieses Lied hat keinen Text.</translation>
    </message>
    <message id="1102">
        <source>Test from here</source>
        <translation>Ab hier testen</translation>
    </message>
    <message id="1103">
        <source>Plays from a few seconds before the selected syllable with the singer's view shown (Ctrl+T)</source>
        <translation>Spielt ab einigen Sekunden vor der gewählten Silbe und zeigt die Sängeransicht (Strg+T)</translation>
    </message>
    <message id="1104">
        <source>s before</source>
        <translation>s vorher</translation>
    </message>
    <message id="1105">
        <source>Lines on the screen</source>
        <translation>Zeilen auf dem Bildschirm</translation>
    </message>
    <message id="1106">
        <source>Colour of sung text...</source>
        <translation>Farbe des gesungenen Textes...</translation>
    </message>
    <message id="1107">
        <source>Colour of text to come...</source>
        <translation>Farbe des kommenden Textes...</translation>
    </message>
    <message id="1108">
        <source>Background colour...</source>
        <translation>Hintergrundfarbe...</translation>
    </message>
    <message id="1109">
        <source>Font...</source>
        <translation>Schriftart...</translation>
    </message>
    <message id="1110">
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message id="1111">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="1200">
        <source>Line %d: this is not a text file</source>
        <translation>Zeile %d: dies ist keine Textdatei</translation>
    </message>
    <message id="1201">
        <source>Line %d: unknown text encoding (%s); save the file as UTF-8</source>
        <translation>Zeile %d: unbekannte Textkodierung (%s); speichern Sie die Datei als UTF-8</translation>
    </message>
    <message id="1202">
        <source>The file is too large to be lyrics</source>
        <translation>Die Datei ist zu groß für einen Liedtext</translation>
    </message>
    <message id="1203">
        <source>Line %d: the time &quot;%s&quot; cannot be read</source>
        <translation>Zeile %d: die Zeit &quot;%s&quot; ist nicht lesbar</translation>
    </message>
    <message id="1204">
        <source>Line %d: the time %s comes before the time of the syllable ahead of it</source>
        <translation>Zeile %d: die Zeit %s liegt vor der Zeit der vorigen Silbe</translation>
    </message>
    <message id="1205">
        <source>Line %d: the time %s is past the end of the song</source>
        <translation>Zeile %d: die Zeit %s liegt nach dem Ende des Songs</translation>
    </message>
    <message id="1206">
        <source>Line %d: %s is missing or not a number</source>
        <translation>Zeile %d: %s fehlt oder ist keine Zahl</translation>
    </message>
    <message id="1207">
        <source>Line %d: &quot;%s&quot; is no note, line break or header</source>
        <translation>Zeile %d: &quot;%s&quot; ist weder Note noch Zeilenwechsel noch Kopfzeile</translation>
    </message>
    <message id="1208">
        <source>Line %d: duets (a second singer) cannot be imported</source>
        <translation>Zeile %d: Duette (ein zweiter Sänger) können nicht importiert werden</translation>
    </message>
    <message id="1209">
        <source>The file holds no timed lyrics</source>
        <translation>Die Datei enthält keinen Liedtext mit Zeiten</translation>
    </message>
    <message id="1210">
        <source>Line %d: &quot;%s&quot; cannot be written in the song's code page</source>
        <translation>Zeile %d: &quot;%s&quot; lässt sich in der Codepage des Songs nicht schreiben</translation>
    </message>
    <message id="1211">
        <source>Import lyrics...</source>
        <translation>Liedtext importieren...</translation>
    </message>
    <message id="1212">
        <source>Export lyrics...</source>
        <translation>Liedtext exportieren...</translation>
    </message>
    <message id="1213">
        <source>Karaoke convention</source>
        <translation>Karaoke-Konvention</translation>
    </message>
    <message id="1214">
        <source>Soft Karaoke: Text events, &quot;/&quot; new line, &quot;\&quot; new page</source>
        <translation>Soft Karaoke: Text-Ereignisse, &quot;/&quot; neue Zeile, &quot;\&quot; neue Seite</translation>
    </message>
    <message id="1215">
        <source>RP-017: Lyric events, CR new line, LF new page</source>
        <translation>RP-017: Lyric-Ereignisse, CR neue Zeile, LF neue Seite</translation>
    </message>
    <message id="1216">
        <source>Snap syllables to melody notes</source>
        <translation>Silben an Melodienoten ausrichten</translation>
    </message>
    <message id="1217">
        <source>Tolerance (ms)</source>
        <translation>Toleranz (ms)</translation>
    </message>
    <message id="1218">
        <source>The song has lyrics already. Replace them?</source>
        <translation>Der Song hat bereits einen Liedtext. Ersetzen?</translation>
    </message>
    <message id="1219">
        <source>%d syllables imported (%d snapped to notes)</source>
        <translation>%d Silben importiert (%d an Noten ausgerichtet)</translation>
    </message>
    <message id="1220">
        <source>Shift timing</source>
        <translation>Zeit verschieben</translation>
    </message>
    <message id="1221">
        <source>Shift from the selected syllable by</source>
        <translation>Ab der gewählten Silbe verschieben um</translation>
    </message>
    <message id="1222">
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message id="1223">
        <source>ticks</source>
        <translation>Ticks</translation>
    </message>
    <message id="1224">
        <source>Timed lyrics (*.lrc *.txt)</source>
        <translation>Liedtext mit Zeiten (*.lrc *.txt)</translation>
    </message>
    <message id="1225">
        <source>Enhanced LRC (*.lrc)</source>
        <translation>Erweitertes LRC (*.lrc)</translation>
    </message>
    <message id="1226">
        <source>UltraStar (*.txt)</source>
        <translation>UltraStar (*.txt)</translation>
    </message>
    <message id="1227">
        <source>ASS subtitles (*.ass)</source>
        <translation>ASS-Untertitel (*.ass)</translation>
    </message>
    <message id="1228">
        <source>%d syllables shifted</source>
        <translation>%d Silben verschoben</translation>
    </message>
    <message id="1229">
        <source>%d syllables rewritten</source>
        <translation>%d Silben umgeschrieben</translation>
    </message>
    <message id="1230">
        <source>Import timed lyrics</source>
        <translation>Liedtext mit Zeiten importieren</translation>
    </message>
    <message id="1300">
        <source>Export video</source>
        <translation>Video exportieren</translation>
    </message>
    <message id="1301">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="1302">
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message id="1303">
        <source>Frames a second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message id="1304">
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message id="1305">
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message id="1306">
        <source>Video file</source>
        <translation>Videodatei</translation>
    </message>
    <message id="1307">
        <source>Choose the video file first.</source>
        <translation>Wählen Sie zuerst die Videodatei.</translation>
    </message>
    <message id="1308">
        <source>Time left: %1</source>
        <translation>Verbleibend: %1</translation>
    </message>
    <message id="1309">
        <source>The video %1 was made: %2 frames, %3 s.</source>
        <translation>Das Video %1 wurde erstellt: %2 Bilder, %3 s.</translation>
    </message>
    <message id="1310">
        <source>The video was not made: %1</source>
        <translation>Das Video wurde nicht erstellt: %1</translation>
    </message>
    <message id="1311">
        <source>The song has no lyrics: the video shows its title card.</source>
        <translation>Das Lied hat keinen Text: Das Video zeigt seine Titelkarte.</translation>
    </message>
    <message id="1400">
        <source>Input port:</source>
        <translation>Eingabeport:</translation>
    </message>
    <message id="1401">
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message id="1402">
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message id="1403">
        <source>Count-in</source>
        <translation>Einzähler</translation>
    </message>
    <message id="1404">
        <source>Metronome</source>
        <translation>Metronom</translation>
    </message>
    <message id="1405">
        <source>Merge</source>
        <translation>Mischen</translation>
    </message>
    <message id="1406">
        <source>Quantize</source>
        <translation>Quantisieren</translation>
    </message>
    <message id="1407">
        <source>Thru</source>
        <translation>Durchleiten</translation>
    </message>
    <message id="1408">
        <source>Step input</source>
        <translation>Schritteingabe</translation>
    </message>
    <message id="1409">
        <source>Recording from the keyboard</source>
        <translation>Aufnahme vom Keyboard</translation>
    </message>
    <message id="1410">
        <source>No MIDI input chosen (Instrument - setup).</source>
        <translation>Kein MIDI-Eingang gewählt (Instrument - Einstellungen).</translation>
    </message>
    <message id="1411">
        <source>MIDI key:</source>
        <translation>MIDI-Taste:</translation>
    </message>
    <message id="1412">
        <source>any key</source>
        <translation>beliebige Taste</translation>
    </message>
    <message id="1440">
        <source>Tapping speed:</source>
        <translation>Tipptempo:</translation>
    </message>
    <message id="1441">
        <source>Re-tap from here</source>
        <translation>Ab hier neu tippen</translation>
    </message>
    <message id="1442">
        <source>Pre-roll (s):</source>
        <translation>Vorlauf (s):</translation>
    </message>
    <message id="1443">
        <source>Snap to the melody</source>
        <translation>Auf die Melodie ziehen</translation>
    </message>
    <message id="1444">
        <source>Tolerance (ms):</source>
        <translation>Toleranz (ms):</translation>
    </message>
    <message id="1445">
        <source>Plays from a little before the selected syllable; each tap gives the next syllable, from there on, its new time (Backspace takes back the last tap)</source>
        <translation>Spielt ab kurz vor der gewählten Silbe; jedes Tippen gibt der nächsten Silbe ab dort ihre neue Zeit (Rücktaste nimmt das letzte Tippen zurück)</translation>
    </message>
    <message id="1446">
        <source>The song plays slower while you tap (through the tempo, the sound stays the same); the taps are converted to the song's real time</source>
        <translation>Der Song spielt beim Tippen langsamer (über das Tempo, der Klang bleibt gleich); die Tipps werden in die echte Zeit des Songs umgerechnet</translation>
    </message>
    <message id="1447">
        <source>Each tap goes to the nearest note onset of the melody (the karaoke checker's melody channel) when it lies within the tolerance</source>
        <translation>Jedes Tippen geht zum nächsten Notenbeginn der Melodie (der Melodiekanal der Karaoke-Prüfung), wenn er innerhalb der Toleranz liegt</translation>
    </message>
    <message id="2600">
        <source>Bar from</source>
        <translation>Ab Takt</translation>
    </message>
    <message id="2601">
        <source>Play from the start</source>
        <translation>Von Anfang an abspielen</translation>
    </message>
    <message id="2602">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="2603">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="2604">
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message id="2605">
        <source>Grid note</source>
        <translation>Rasternote</translation>
    </message>
    <message id="2606">
        <source>Octave up</source>
        <translation>Oktave höher</translation>
    </message>
    <message id="2607">
        <source>Octave down</source>
        <translation>Oktave tiefer</translation>
    </message>
    <message id="2608">
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message id="2609">
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message id="2610">
        <source>Drag: pitch and value</source>
        <translation>Ziehen: Tonhöhe und Wert</translation>
    </message>
    <message id="2611">
        <source>Drag: time</source>
        <translation>Ziehen: Zeit</translation>
    </message>
    <message id="2612">
        <source>Note Off</source>
        <translation>Note Off</translation>
    </message>
    <message id="2613">
        <source>Auto keyboard range</source>
        <translation>Tastaturbereich automatisch</translation>
    </message>
    <message id="2614">
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message id="2615">
        <source>Velocity</source>
        <translation>Anschlagstärke</translation>
    </message>
    <message id="2616">
        <source>Gate time</source>
        <translation>Notenlänge (Gate Time)</translation>
    </message>
    <message id="2617">
        <source>Link</source>
        <translation>Verknüpfen</translation>
    </message>
    <message id="2618">
        <source>Voice</source>
        <translation>Klang</translation>
    </message>
    <message id="2619">
        <source>Drum</source>
        <translation>Schlagzeug</translation>
    </message>
    <message id="2620">
        <source>Channel mode</source>
        <translation>Kanalmodus</translation>
    </message>
    <message id="2621">
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message id="2622">
        <source>quarter note</source>
        <translation>Viertelnote</translation>
    </message>
    <message id="2623">
        <source>8th note</source>
        <translation>Achtelnote</translation>
    </message>
    <message id="2624">
        <source>16th note</source>
        <translation>Sechzehntelnote</translation>
    </message>
    <message id="2625">
        <source>8th triplet</source>
        <translation>Achteltriole</translation>
    </message>
    <message id="2626">
        <source>16th triplet</source>
        <translation>Sechzehnteltriole</translation>
    </message>
    <message id="2627">
        <source>Notes are drawn with the right mouse button or a double click with the left; the left button selects and drags.</source>
        <translation>Noten zeichnet die rechte Maustaste oder ein Doppelklick mit der linken; die linke Taste wählt aus und zieht.</translation>
    </message>
    <message id="2630">
        <source>Upper part: louder; lower part: softer</source>
        <translation>Oberer Teil: lauter; unterer Teil: leiser</translation>
    </message>
    <message id="2631">
        <source>Check all channels</source>
        <translation>Alle Kanäle markieren</translation>
    </message>
    <message id="2632">
        <source>Invert the checks</source>
        <translation>Markierung umkehren</translation>
    </message>
    <message id="2633">
        <source>Play all channels</source>
        <translation>Alle Kanäle abspielen</translation>
    </message>
    <message id="2634">
        <source>Play the checked channels</source>
        <translation>Markierte Kanäle abspielen</translation>
    </message>
    <message id="2635">
        <source>Multi</source>
        <translation>Mehrere</translation>
    </message>
    <message id="2636">
        <source>A program change follows the first note</source>
        <translation>Programmwechsel nach der ersten Note</translation>
    </message>
    <message id="2637">
        <source>Silent: play</source>
        <translation>Stumm: abspielen</translation>
    </message>
    <message id="2638">
        <source>Sounding: mute</source>
        <translation>Klingt: stummschalten</translation>
    </message>
    <message id="2640">
        <source>Transpose up</source>
        <translation>Nach oben transponieren</translation>
    </message>
    <message id="2641">
        <source>Transpose down</source>
        <translation>Nach unten transponieren</translation>
    </message>
    <message id="2642">
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message id="2643">
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message id="2645">
        <source>Double-click: 0</source>
        <translation>Doppelklick: 0</translation>
    </message>
    <message id="2646">
        <source>Average; double-click: the present range</source>
        <translation>Durchschnitt; Doppelklick: der jetzige Bereich</translation>
    </message>
    <message id="2647">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="2650">
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message id="2651">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="2652">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="2653">
        <source>Shift the syllables' timing from the selected one on (in ms or ticks)</source>
        <translation>Zeit der Silben ab der gewählten verschieben (in ms oder Ticks)</translation>
    </message>
    <message id="2654">
        <source>From the syllable:</source>
        <translation>Ab der Silbe:</translation>
    </message>
    <message id="2655">
        <source>Standard MIDI File editor for karaoke songs on Roland GS modules.</source>
        <translation>Editor für Standard-MIDI-Dateien und Karaoke-Lieder für Roland-GS-Module.</translation>
    </message>
    <message id="2656">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="2657">
        <source>The new language applies from the next start: close Solfex GS and start it again.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start: bitte Solfex GS schließen und neu starten.</translation>
    </message>
    <message id="2658">
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message id="2659">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="2660">
        <source>The built-in synthesizer has no soundfont: install the package fluid-soundfont-gm or choose a soundfont in the playback setup.</source>
        <translation>Der eingebaute Synthesizer hat keine Soundfont: installieren Sie das Paket fluid-soundfont-gm oder wählen Sie eine Soundfont in den Wiedergabe-Einstellungen.</translation>
    </message>
    <message id="2661">
        <source>The soundfont %1 could not be read.</source>
        <translation>Die Soundfont %1 konnte nicht gelesen werden.</translation>
    </message>
    <message id="2662">
        <source>The built-in synthesizer found no working sound output (audio driver).</source>
        <translation>Der eingebaute Synthesizer fand keine funktionierende Tonausgabe (Audiotreiber).</translation>
    </message>
    <message id="2663">
        <source>The built-in synthesizer could not start.</source>
        <translation>Der eingebaute Synthesizer konnte nicht starten.</translation>
    </message>
    <message id="2664">
        <source>Unknown audio driver: %1</source>
        <translation>Unbekannter Audiotreiber: %1</translation>
    </message>
    <message id="2665">
        <source>The MIDI port %1 could not be opened.</source>
        <translation>Der MIDI-Port %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message id="2666">
        <source>There is no MIDI system (ALSA sequencer) on this computer.</source>
        <translation>Auf diesem Computer gibt es kein MIDI-System (ALSA-Sequencer).</translation>
    </message>
    <message id="2667">
        <source>Lyrics file:</source>
        <translation>Liedtextdatei:</translation>
    </message>
    <message id="2668">
        <source>%d syllables imported (%d snapped to notes); %d syllables the song had were replaced</source>
        <translation>%d Silben importiert (%d an Noten ausgerichtet); %d Silben des Liedes ersetzt</translation>
    </message>
    <message id="2669">
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message id="2670">
        <source>Jump back</source>
        <translation>Zurückspringen</translation>
    </message>
    <message id="2671">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="2672">
        <source>Play the range</source>
        <translation>Bereich abspielen</translation>
    </message>
    <message id="2673">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="2674">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="2675">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="2676">
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message id="2677">
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message id="2678">
        <source>Play from the bar</source>
        <translation>Ab dem Takt abspielen</translation>
    </message>
    <message id="2679">
        <source>Play solo</source>
        <translation>Solo abspielen</translation>
    </message>
    <message id="2680">
        <source>Play all</source>
        <translation>Alle abspielen</translation>
    </message>
    <message id="2681">
        <source>Play the channel</source>
        <translation>Kanal abspielen</translation>
    </message>
    <message id="2682">
        <source>Bin: drop a channel here to delete it</source>
        <translation>Papierkorb: einen Kanal hierher ziehen, um ihn zu löschen</translation>
    </message>
    <message id="2683">
        <source>Fix: move syllable</source>
        <translation>Beheben: Silbe verschieben</translation>
    </message>
    <message id="2684">
        <source>Fix: remove empty syllable</source>
        <translation>Beheben: leere Silbe entfernen</translation>
    </message>
    <message id="2685">
        <source>Fix all: move syllables</source>
        <translation>Alle beheben: Silben verschieben</translation>
    </message>
    <message id="2686">
        <source>Fix all: remove empty syllables</source>
        <translation>Alle beheben: leere Silben entfernen</translation>
    </message>
    <message id="2687">
        <source>Drums</source>
        <translation>Schlagzeug</translation>
    </message>
    <message id="2688">
        <source>Play / pause</source>
        <translation>Abspielen / Pause</translation>
    </message>
    <message id="2689">
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message id="2701">
        <source>Invert</source>
        <translation>Umkehren</translation>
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
        <translation>Poly-Aftertouch:</translation>
    </message>
    <message id="2705">
        <source>Chan After:</source>
        <translation>Kanal-Aftertouch:</translation>
    </message>
    <message id="2706">
        <source>CC mod:</source>
        <translation>CC-Modulation:</translation>
    </message>
    <message id="2707">
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message id="2708">
        <source>Chord Name</source>
        <translation>Akkordname</translation>
    </message>
    <message id="2709">
        <source>Chords by notes</source>
        <translation>Akkorde aus Noten</translation>
    </message>
    <message id="2710">
        <source>Tick: %1</source>
        <translation>Tick: %1</translation>
    </message>
    <message id="2711">
        <source>min: %1, max: %2</source>
        <translation>min: %1, max: %2</translation>
    </message>
    <message id="2712">
        <source>max: %1</source>
        <translation>max: %1</translation>
    </message>
    <message id="2713">
        <source>Double-click: back</source>
        <translation>Doppelklick: zurück</translation>
    </message>
    <message id="2714">
        <source>Def</source>
        <translation>Std</translation>
    </message>
    <message id="2715">
        <source>Double-click: as the song has it</source>
        <translation>Doppelklick: wie im Lied</translation>
    </message>
    <message id="2716">
        <source>Drum Mode</source>
        <translation>Schlagzeugmodus</translation>
    </message>
    <message id="2717">
        <source>Voice Mode</source>
        <translation>Klangmodus</translation>
    </message>
    <message id="2718">
        <source>Next line</source>
        <translation>Nächste Zeile</translation>
    </message>
    <message id="2719">
        <source>Reverb / chorus</source>
        <translation>Hall / Chorus</translation>
    </message>
    <message id="2720">
        <source>Reverb</source>
        <translation>Hall</translation>
    </message>
    <message id="2721">
        <source>Chorus</source>
        <translation>Chorus</translation>
    </message>
    <message id="2722">
        <source>Import/export</source>
        <translation>Import/Export</translation>
    </message>
    <message id="2723">
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message id="2724">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="2725">
        <source>SysEx hex</source>
        <translation>SysEx hex</translation>
    </message>
    <message id="2726">
        <source>Scale/octave</source>
        <translation>Skala/Oktave</translation>
    </message>
    <message id="2727">
        <source>Global reverb</source>
        <translation>Globaler Hall</translation>
    </message>
    <message id="2728">
        <source>Global chorus</source>
        <translation>Globaler Chorus</translation>
    </message>
    <message id="2729">
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message id="2730">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="2731">
        <source>Value - cents</source>
        <translation>Wert - Cent</translation>
    </message>
    <message id="2732">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="2733">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="2734">
        <source>Master volume</source>
        <translation>Gesamtlautstärke</translation>
    </message>
    <message id="2735">
        <source>Master fine tune</source>
        <translation>Feinstimmung</translation>
    </message>
    <message id="2736">
        <source>Master coarse tune</source>
        <translation>Grobstimmung</translation>
    </message>
    <message id="2737">
        <source>Rev</source>
        <translation>Umk</translation>
    </message>
    <message id="2738">
        <source>thru</source>
        <translation>bis</translation>
    </message>
    <message id="2739">
        <source>max</source>
        <translation>max</translation>
    </message>
    <message id="2740">
        <source>Voice</source>
        <translation>Klang</translation>
    </message>
    <message id="2741">
        <source>Drum 1</source>
        <translation>Schlagzeug 1</translation>
    </message>
    <message id="2742">
        <source>Drum 2</source>
        <translation>Schlagzeug 2</translation>
    </message>
    <message id="2743">
        <source>Maj</source>
        <translation>Dur</translation>
    </message>
    <message id="2744">
        <source>min</source>
        <translation>Moll</translation>
    </message>
    <message id="2750">
        <source>32nd note</source>
        <translation>Zweiunddreißigstelnote</translation>
    </message>
    <message id="2751">
        <source>64th note</source>
        <translation>Vierundsechzigstelnote</translation>
    </message>
    <message id="2752">
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message id="2753">
        <source>Breath Controller</source>
        <translation>Blaswandler</translation>
    </message>
    <message id="2754">
        <source>Foot Controller</source>
        <translation>Fußregler</translation>
    </message>
    <message id="2755">
        <source>Portamento Time</source>
        <translation>Portamentozeit</translation>
    </message>
    <message id="2756">
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message id="2757">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="2758">
        <source>Pan</source>
        <translation>Panorama</translation>
    </message>
    <message id="2759">
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message id="2760">
        <source>Sustain</source>
        <translation>Haltepedal</translation>
    </message>
    <message id="2761">
        <source>Portamento On/Off</source>
        <translation>Portamento ein/aus</translation>
    </message>
    <message id="2762">
        <source>Sostenuto Pedal</source>
        <translation>Sostenutopedal</translation>
    </message>
    <message id="2763">
        <source>Soft Pedal</source>
        <translation>Leisepedal</translation>
    </message>
    <message id="2764">
        <source>Legato Footswitch</source>
        <translation>Legato-Fußschalter</translation>
    </message>
    <message id="2765">
        <source>Hold 2</source>
        <translation>Halten 2</translation>
    </message>
    <message id="2766">
        <source>Sound Variation</source>
        <translation>Klangvariation</translation>
    </message>
    <message id="2767">
        <source>Resonance</source>
        <translation>Resonanz</translation>
    </message>
    <message id="2768">
        <source>Release Time</source>
        <translation>Ausklingzeit</translation>
    </message>
    <message id="2769">
        <source>Attack Time</source>
        <translation>Einschwingzeit</translation>
    </message>
    <message id="2770">
        <source>Brightness (Cutoff)</source>
        <translation>Helligkeit (Cutoff)</translation>
    </message>
    <message id="2771">
        <source>Decay Time</source>
        <translation>Abfallzeit</translation>
    </message>
    <message id="2772">
        <source>Vibrato Rate</source>
        <translation>Vibratogeschwindigkeit</translation>
    </message>
    <message id="2773">
        <source>Vibrato Depth</source>
        <translation>Vibratotiefe</translation>
    </message>
    <message id="2774">
        <source>Vibrato Delay</source>
        <translation>Vibratoverzögerung</translation>
    </message>
    <message id="2775">
        <source>Sound Controller 10</source>
        <translation>Klangregler 10</translation>
    </message>
    <message id="2776">
        <source>Portamento Control</source>
        <translation>Portamento-Steuerung</translation>
    </message>
    <message id="2777">
        <source>Reverb Level</source>
        <translation>Hallanteil</translation>
    </message>
    <message id="2778">
        <source>Tremolo Depth</source>
        <translation>Tremolotiefe</translation>
    </message>
    <message id="2779">
        <source>Chorus Level</source>
        <translation>Chorusanteil</translation>
    </message>
    <message id="2780">
        <source>Variation Level</source>
        <translation>Variationsanteil</translation>
    </message>
    <message id="2781">
        <source>Phaser Depth</source>
        <translation>Phasertiefe</translation>
    </message>
    <message id="2782">
        <source>Pitch Bend</source>
        <translation>Tonhöhenänderung</translation>
    </message>
    <message id="4500">
        <source>The file's text encoding cannot be told: its words read differently as %s; name the encoding (--encoding)</source>
        <translation>Die Textkodierung der Datei lässt sich nicht bestimmen: ihre Wörter lesen sich als %s verschieden; nennen Sie die Kodierung (--encoding)</translation>
    </message>
    <message id="4501">
        <source>The file is UTF-16, which is not read; save it as UTF-8</source>
        <translation>Die Datei ist UTF-16, das nicht gelesen wird; speichern Sie sie als UTF-8</translation>
    </message>
    <message id="4502">
        <source>Line %d: an untimed line was skipped: &quot;%s&quot;</source>
        <translation>Zeile %d: eine Zeile ohne Zeit wurde übersprungen: &quot;%s&quot;</translation>
    </message>
    <message id="4503">
        <source>Line %d: the offset &quot;%s&quot; is no number and was left out</source>
        <translation>Zeile %d: der Versatz &quot;%s&quot; ist keine Zahl und wurde weggelassen</translation>
    </message>
    <message id="4510">
        <source>Text encoding...</source>
        <translation>Textkodierung...</translation>
    </message>
    <message id="4511">
        <source>Convert the words to UTF-8</source>
        <translation>Wörter in UTF-8 umwandeln</translation>
    </message>
    <message id="4512">
        <source>%1 (detected)</source>
        <translation>%1 (erkannt)</translation>
    </message>
    <message id="4513">
        <source>%1 (a guess)</source>
        <translation>%1 (vermutet)</translation>
    </message>
    <message id="4514">
        <source>%1 (chosen)</source>
        <translation>%1 (gewählt)</translation>
    </message>
    <message id="4515">
        <source>Text encoding</source>
        <translation>Textkodierung</translation>
    </message>
    <message id="4516">
        <source>How the bytes of the song's words are read; the bytes themselves stay as they are. The first lines in the chosen encoding:</source>
        <translation>Wie die Bytes der Wörter des Songs gelesen werden; die Bytes selbst bleiben, wie sie sind. Die ersten Zeilen in der gewählten Kodierung:</translation>
    </message>
    <message id="4517">
        <source>&quot;%1&quot; cannot be written in %2. Convert the song's words to UTF-8 first?</source>
        <translation>&quot;%1&quot; lässt sich in %2 nicht schreiben. Die Wörter des Songs zuerst in UTF-8 umwandeln?</translation>
    </message>
    <message id="4520">
        <source>Convert the words to...</source>
        <translation>Wörter umwandeln in...</translation>
    </message>
    <message id="4521">
        <source>Convert the words</source>
        <translation>Wörter umwandeln</translation>
    </message>
    <message id="4522">
        <source>The song's words are rewritten in the chosen encoding, as one Edit &gt; Undo step. An encoding that cannot hold all of them names the first character that does not fit.</source>
        <translation>Die Wörter des Songs werden in der gewählten Kodierung neu geschrieben, als ein Schritt für Bearbeiten &gt; Rückgängig. Bei einer Kodierung, die nicht alle aufnehmen kann, steht das erste Zeichen, das nicht passt.</translation>
    </message>
    <message id="4523">
        <source>&quot;%1&quot; cannot be written in %2; the words stay as they are.</source>
        <translation>&quot;%1&quot; lässt sich in %2 nicht schreiben; die Wörter bleiben, wie sie sind.</translation>
    </message>
    <message id="4524">
        <source>%1 (&quot;%2&quot; does not fit)</source>
        <translation>%1 (&quot;%2&quot; passt nicht)</translation>
    </message>
    <message id="4525">
        <source>Duet (UltraStar), words of:</source>
        <translation>Duett (UltraStar), Wörter von:</translation>
    </message>
    <message id="4526">
        <source>voice %1 (P%1)</source>
        <translation>Stimme %1 (P%1)</translation>
    </message>
    <message id="4527">
        <source>Convert the words to %1</source>
        <translation>Wörter in %1 umwandeln</translation>
    </message>
    <message id="4600">
        <source>Song</source>
        <translation>Song</translation>
    </message>
    <message id="4601">
        <source>Key and tempo</source>
        <translation>Tonart und Tempo</translation>
    </message>
    <message id="4602">
        <source>Key (semitones):</source>
        <translation>Tonart (Halbtöne):</translation>
    </message>
    <message id="4603">
        <source>Tempo (%):</source>
        <translation>Tempo (%):</translation>
    </message>
    <message id="4604">
        <source>Nothing was changed: a note of channel %1 in bar %2 would leave keys 0-127.</source>
        <translation>Nichts geändert: eine Note von Kanal %1 in Takt %2 läge außerhalb der Tasten 0-127.</translation>
    </message>
    <message id="4605">
        <source>Key %1, tempo %2 %</source>
        <translation>Tonart %1, Tempo %2 %</translation>
    </message>
    <message id="4606">
        <source>Melody:</source>
        <translation>Melodie:</translation>
    </message>
    <message id="4607">
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message id="4608">
        <source>soft</source>
        <translation>leise</translation>
    </message>
    <message id="4609">
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message id="4610">
        <source>strong</source>
        <translation>kräftig</translation>
    </message>
    <message id="4611">
        <source>Key:</source>
        <translation>Tonart:</translation>
    </message>
    <message id="4612">
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message id="4613">
        <source>Pitch bars</source>
        <translation>Tonhöhenbalken</translation>
    </message>
    <message id="4620">
        <source>above the lines</source>
        <translation>über den Zeilen</translation>
    </message>
    <message id="4621">
        <source>below the lines</source>
        <translation>unter den Zeilen</translation>
    </message>
    <message id="4700">
        <source>Check for module</source>
        <translation>Für Klangmodul prüfen</translation>
    </message>
    <message id="4701">
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message id="4702">
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="4703">
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message id="4704">
        <source>Still on the wire %1 ms after the next note of its channel is due</source>
        <translation>Noch %1 ms nach der nächsten Note seines Kanals auf der Leitung</translation>
    </message>
    <message id="4705">
        <source>The set-up before this note makes it %1 ms late</source>
        <translation>Die Einstellungen vor dieser Note verspäten sie um %1 ms</translation>
    </message>
    <message id="4706">
        <source>The next message follows the reset after %1 ms; the module needs 50 ms</source>
        <translation>Die nächste Nachricht folgt dem Reset nach %1 ms; das Modul braucht 50 ms</translation>
    </message>
    <message id="4707">
        <source>Bank %1/%2 program %3 is not on the %4; it plays the capital tone %5 (bank %6)</source>
        <translation>Bank %1/%2 Programm %3 fehlt dem %4; es spielt den Capital Tone %5 (Bank %6)</translation>
    </message>
    <message id="4708">
        <source>Drum set %1 is not on the %2; it plays %3 (%4)</source>
        <translation>Drum-Set %1 fehlt dem %2; es spielt %3 (%4)</translation>
    </message>
    <message id="4709">
        <source>The %1 has no SC-88 system modes: the System Mode Set is ignored</source>
        <translation>Das %1 hat keine SC-88-Systemmodi: System Mode Set wird ignoriert</translation>
    </message>
    <message id="4710">
        <source>Voices of the SC-88 map after a GS reset alone: send System Mode Set or bank LSB</source>
        <translation>Klänge der SC-88-Map nach bloßem GS-Reset: System Mode Set oder Bank-LSB senden</translation>
    </message>
    <message id="4711">
        <source>fixed: %1 set-up messages spread, %2 voices replaced</source>
        <translation>behoben: %1 Einstellungsnachrichten verteilt, %2 Klänge ersetzt</translation>
    </message>
    <message id="4712">
        <source>one empty bar added in front: the song starts a bar later</source>
        <translation>ein leerer Takt vorn eingefügt: der Song beginnt einen Takt später</translation>
    </message>
    <message id="4713">
        <source>after the fixes:</source>
        <translation>nach den Korrekturen:</translation>
    </message>
    <message id="4714">
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message id="4715">
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message id="4716">
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message id="4717">
        <source>Nothing to report for the %1</source>
        <translation>Nichts zu melden für das %1</translation>
    </message>
    <message id="4718">
        <source>Position|Severity|Kind|Channel|Message</source>
        <translation>Position|Schwere|Art|Kanal|Meldung</translation>
    </message>
    <message id="4720">
        <source>Fix all</source>
        <translation>Alle beheben</translation>
    </message>
    <message id="4721">
        <source>%1 set-up bursts left as they are: no room before their next note</source>
        <translation>%1 Einstellungsfolgen unverändert gelassen: kein Platz vor der nächsten Note</translation>
    </message>
    <message id="4722">
        <source>Fix: module finding</source>
        <translation>Beheben: Klangmodul-Befund</translation>
    </message>
    <message id="4723">
        <source>nothing to fix</source>
        <translation>nichts zu beheben</translation>
    </message>
    <message id="4801">
        <source>Solfex GS did not end properly while %s had unsaved changes. Bring those changes back?</source>
        <translation>Solfex GS wurde nicht ordnungsgemäß beendet, als %s ungespeicherte Änderungen hatte. Diese Änderungen wiederherstellen?</translation>
    </message>
    <message id="4802">
        <source>Note: the file on disk has changed since then; the restored changes replace it only when you save.</source>
        <translation>Hinweis: Die Datei auf dem Datenträger hat sich seitdem geändert; die wiederhergestellten Änderungen ersetzen sie erst beim Speichern.</translation>
    </message>
    <message id="4803">
        <source>Restore unsaved changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message id="4804">
        <source>Playback: real-time scheduling (SCHED_FIFO); events leave on time even when the processor is busy.</source>
        <translation>Wiedergabe: Echtzeit-Scheduling (SCHED_FIFO); Ereignisse gehen auch bei ausgelastetem Prozessor pünktlich hinaus.</translation>
    </message>
    <message id="4805">
        <source>Playback: raised priority (the system allows no real-time scheduling); events may leave late when the processor is busy.</source>
        <translation>Wiedergabe: erhöhte Priorität (das System erlaubt kein Echtzeit-Scheduling); bei ausgelastetem Prozessor können Ereignisse verspätet hinausgehen.</translation>
    </message>
    <message id="4806">
        <source>Playback: normal priority (the system allows neither real-time scheduling nor a raised priority); events may leave late when the processor is busy.</source>
        <translation>Wiedergabe: normale Priorität (das System erlaubt weder Echtzeit-Scheduling noch eine erhöhte Priorität); bei ausgelastetem Prozessor können Ereignisse verspätet hinausgehen.</translation>
    </message>
    <message id="4900">
        <source>Validation SMF of a folder...</source>
        <translation>Validierung SMF eines Ordners...</translation>
    </message>
    <message id="4901">
        <source>Super Revoice of a folder...</source>
        <translation>Super Revoice eines Ordners...</translation>
    </message>
    <message id="4902">
        <source>Choose the folder of songs</source>
        <translation>Ordner mit den Songs wählen</translation>
    </message>
    <message id="4903">
        <source>Choose the folder for the results</source>
        <translation>Ordner für die Ergebnisse wählen</translation>
    </message>
    <message id="4904">
        <source>Song %1 of %2: %3</source>
        <translation>Song %1 von %2: %3</translation>
    </message>
    <message id="4905">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="4906">
        <source>Done: %1 of %2 songs saved in %3.</source>
        <translation>Fertig: %1 von %2 Songs in %3 gespeichert.</translation>
    </message>
    <message id="4907">
        <source>Stopped after %1 of %2 songs; the songs done are saved in %3.</source>
        <translation>Nach %1 von %2 Songs abgebrochen; die fertigen Songs sind in %3 gespeichert.</translation>
    </message>
    <message id="4908">
        <source>These songs could not be worked on:</source>
        <translation>Diese Songs konnten nicht bearbeitet werden:</translation>
    </message>
    <message id="4909">
        <source>The results must go to another folder than the songs.</source>
        <translation>Die Ergebnisse müssen in einen anderen Ordner als die Songs.</translation>
    </message>
    <message id="4910">
        <source>There are no songs in this folder (.mid, .kar, .sty, .prs, .sst).</source>
        <translation>In diesem Ordner gibt es keine Songs (.mid, .kar, .sty, .prs, .sst).</translation>
    </message>
    <message id="4911">
        <source>Finishing the songs in hand...</source>
        <translation>Die begonnenen Songs werden fertiggestellt...</translation>
    </message>
    <message id="4912">
        <source>The whole report is saved in %1.</source>
        <translation>Der vollständige Bericht ist in %1 gespeichert.</translation>
    </message>
</context>
</TS>
