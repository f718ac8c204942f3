<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="100">
        <source>during opening the file unknown error occurred</source>
        <translation>bij het openen van het bestand is een onbekende fout opgetreden</translation>
    </message>
    <message id="101">
        <source>track of the file is corrupted</source>
        <translation>het spoor van het bestand is beschadigd</translation>
    </message>
    <message id="102">
        <source>the midi file was opened: </source>
        <translation>het midi-bestand is geopend: </translation>
    </message>
    <message id="103">
        <source>the midi file without of  midi track</source>
        <translation>midi-bestand zonder midi-spoor</translation>
    </message>
    <message id="104">
        <source>unsupported file format</source>
        <translation>niet-ondersteund bestandsformaat</translation>
    </message>
    <message id="105">
        <source>the file is corrupted</source>
        <translation>het bestand is beschadigd</translation>
    </message>
    <message id="106">
        <source>incompatible file</source>
        <translation>incompatibel bestand</translation>
    </message>
    <message id="107">
        <source>no access to the file</source>
        <translation>geen toegang tot het bestand</translation>
    </message>
    <message id="109">
        <source>the style file was opened: </source>
        <translation>het stijlbestand is geopend: </translation>
    </message>
    <message id="115">
        <source>the midi track contains unknown or incorrect data</source>
        <translation>het midi-spoor bevat onbekende of onjuiste gegevens</translation>
    </message>
    <message id="116">
        <source>the style file was saved successfully</source>
        <translation>het stijlbestand is met succes opgeslagen</translation>
    </message>
    <message id="117">
        <source>during saving the file an error occurred</source>
        <translation>bij het opslaan van het bestand is een fout opgetreden</translation>
    </message>
    <message id="118">
        <source>no access to the file, file was not saved</source>
        <translation>geen toegang tot het bestand, het bestand is niet opgeslagen</translation>
    </message>
    <message id="119">
        <source>the file is corrupted, file was not saved</source>
        <translation>het bestand is beschadigd, het bestand is niet opgeslagen</translation>
    </message>
    <message id="120">
        <source>the midi file was saved successfully</source>
        <translation>het midi-bestand is met succes opgeslagen</translation>
    </message>
    <message id="121">
        <source>encoding SMF0 completed successfully</source>
        <translation>SMF0-codering met succes voltooid</translation>
    </message>
    <message id="122">
        <source>error: SMF0 encoder - too small buffer for the track</source>
        <translation>fout: SMF0-codeerder - te kleine buffer voor het spoor</translation>
    </message>
    <message id="123">
        <source>error: SMF0 encoder - negative value DetaTime or Event length</source>
        <translation>fout: SMF0-codeerder - negatieve waarde van DeltaTime of gebeurtenislengte</translation>
    </message>
    <message id="124">
        <source>the style file was saved, no CASM data</source>
        <translation>het stijlbestand is opgeslagen, geen CASM-gegevens</translation>
    </message>
    <message id="125">
        <source>the marker end of track appeared earlier than it should</source>
        <translation>de eindmarkering van het spoor verscheen eerder dan zou moeten</translation>
    </message>
    <message id="126">
        <source>lack the marker end of track</source>
        <translation>de eindmarkering van het spoor ontbreekt</translation>
    </message>
    <message id="127">
        <source>untypical end of track</source>
        <translation>atypisch einde van het spoor</translation>
    </message>
    <message id="128">
        <source>converter SMF to MTrk, errors occurred in the tracks</source>
        <translation>converter SMF naar MTrk, er zijn fouten opgetreden in de sporen</translation>
    </message>
    <message id="129">
        <source>SInt</source>
        <translation>SInt</translation>
    </message>
    <message id="130">
        <source>the file is too large (over 64 MB), it was not opened</source>
        <translation>het bestand is te groot (meer dan 64 MB) en is niet geopend</translation>
    </message>
    <message id="140">
        <source>transposition was done - range: %s, channel: %d, notes from %d thru %d</source>
        <translation>transpositie uitgevoerd - bereik: %s, kanaal: %d, noten van %d tot %d</translation>
    </message>
    <message id="141">
        <source>transposition wasn't done, pitch of notes outside the scale - section: %s, channel: %d</source>
        <translation>transpositie niet uitgevoerd, toonhoogte van noten buiten het bereik - sectie: %s, kanaal: %d</translation>
    </message>
    <message id="142">
        <source>transposition was done - range from: %d thru: %d, channel: %d, notes from %d thru %d</source>
        <translation>transpositie uitgevoerd - bereik van: %d tot: %d, kanaal: %d, noten van %d tot %d</translation>
    </message>
    <message id="143">
        <source>transposition wasn't done, pitch of notes outside the scale - range from: %d thru %d, channel: %d</source>
        <translation>transpositie niet uitgevoerd, toonhoogte van noten buiten het bereik - bereik van: %d tot %d, kanaal: %d</translation>
    </message>
    <message id="144">
        <source>Gate Time was modified - range from: %d thru: %d, channel: %d, notes from %d thru %d, amount of notes: %d</source>
        <translation>Gate Time gewijzigd - bereik van: %d tot: %d, kanaal: %d, noten van %d tot %d, aantal noten: %d</translation>
    </message>
    <message id="145">
        <source>Velocity was modified - range: %s, channel: %d, notes from %d thru %d</source>
        <translation>aanslagsterkte gewijzigd - bereik: %s, kanaal: %d, noten van %d tot %d</translation>
    </message>
    <message id="146">
        <source>too much NoteOn ( %d ) - range: %s, channel: %d</source>
        <translation>te veel NoteOn ( %d ) - bereik: %s, kanaal: %d</translation>
    </message>
    <message id="147">
        <source>too much NoteOff ( %d ) - range: %s, channel: %d</source>
        <translation>te veel NoteOff ( %d ) - bereik: %s, kanaal: %d</translation>
    </message>
    <message id="148">
        <source>midi events were removed - range from: %d thru: %d, channel: %d, amount of notes: %d</source>
        <translation>midi-gebeurtenissen verwijderd - bereik van: %d tot: %d, kanaal: %d, aantal noten: %d</translation>
    </message>
    <message id="149">
        <source>midi events were copied - range from: %d thru: %d, channel: %d, target place: %d, target channel: %d</source>
        <translation>midi-gebeurtenissen gekopieerd - bereik van: %d tot: %d, kanaal: %d, doelpositie: %d, doelkanaal: %d</translation>
    </message>
    <message id="150">
        <source>for the removed note wasn't found NoteOff event</source>
        <translation>voor de verwijderde noot is geen NoteOff-gebeurtenis gevonden</translation>
    </message>
    <message id="151">
        <source>GateTime correction was done - Gate Time MAX: %d notes, Gate Time MIN: %d notes, redundant NoteOff were removed: %d notes</source>
        <translation>GateTime-correctie uitgevoerd - Gate Time MAX: %d noten, Gate Time MIN: %d noten, overbodige NoteOff verwijderd: %d noten</translation>
    </message>
    <message id="152">
        <source>during correction of GateTime an error occurred</source>
        <translation>bij de GateTime-correctie is een fout opgetreden</translation>
    </message>
    <message id="153">
        <source>were removed %d duplicates of notes</source>
        <translation>er zijn %d dubbele noten verwijderd</translation>
    </message>
    <message id="154">
        <source>during removing duplicates of notes an error occurred</source>
        <translation>bij het verwijderen van dubbele noten is een fout opgetreden</translation>
    </message>
    <message id="156">
        <source>merged channel %d and channel %d in range %s was done, recommend execute the 'Remove duplicate notes' function</source>
        <translation>kanaal %d en kanaal %d in bereik %s zijn samengevoegd, aanbevolen wordt de functie 'Dubbele noten verwijderen' uit te voeren</translation>
    </message>
    <message id="157">
        <source>channel copying was done - range: %s, source channel: %d, target channel: %d</source>
        <translation>kanaal gekopieerd - bereik: %s, bronkanaal: %d, doelkanaal: %d</translation>
    </message>
    <message id="158">
        <source>channel moving was done - range: %s, source channel: %d, target channel: %d</source>
        <translation>kanaal verplaatst - bereik: %s, bronkanaal: %d, doelkanaal: %d</translation>
    </message>
    <message id="159">
        <source>channel was removed - range: %s, number %d</source>
        <translation>kanaal is verwijderd - bereik: %s, nummer %d</translation>
    </message>
    <message id="160">
        <source>splitting of channels was done - range: %s, source channel %d , target channel %d</source>
        <translation>kanalen gesplitst - bereik: %s, bronkanaal %d , doelkanaal %d</translation>
    </message>
    <message id="161">
        <source>modification tempo was done successfully</source>
        <translation>tempowijziging met succes uitgevoerd</translation>
    </message>
    <message id="162">
        <source>the selective transpositions was done - range: %s, channel %d</source>
        <translation>selectieve transposities uitgevoerd - bereik: %s, kanaal %d</translation>
    </message>
    <message id="163">
        <source>gluing of notes was done - channel: %d, amount: %d</source>
        <translation>noten aaneengesloten - kanaal: %d, aantal: %d</translation>
    </message>
    <message id="164">
        <source>the channel of chords has been added, amount of chords: %d</source>
        <translation>akkoordkanaal toegevoegd, aantal akkoorden: %d</translation>
    </message>
    <message id="165">
        <source>quantization was done - range from: %d thru: %d, channel: %d, notes from %d thru %d, amount of notes: %d</source>
        <translation>kwantisering uitgevoerd - bereik van: %d tot: %d, kanaal: %d, noten van %d tot %d, aantal noten: %d</translation>
    </message>
    <message id="166">
        <source>channels exchange was done - section: %s, channel: %d and channel: %d</source>
        <translation>kanalen verwisseld - sectie: %s, kanaal: %d en kanaal: %d</translation>
    </message>
    <message id="170">
        <source>were removed %d unnecessary notes</source>
        <translation>er zijn %d onnodige noten verwijderd</translation>
    </message>
    <message id="171">
        <source>were removed redundant controllers</source>
        <translation>overbodige controllers zijn verwijderd</translation>
    </message>
    <message id="172">
        <source>no dictionary, without dictionary Validation SMF function will not work!</source>
        <translation>geen woordenboek, zonder woordenboek werkt de functie Validatie SMF niet!</translation>
    </message>
    <message id="173">
        <source>the 'Change NRPN to CC' (71, 72, 73, 74, 75) was done</source>
        <translation>'NRPN naar CC wijzigen' (71, 72, 73, 74, 75) is uitgevoerd</translation>
    </message>
    <message id="174">
        <source>were changed %d RPN and %d NRPN to Exclusive</source>
        <translation>%d RPN en %d NRPN zijn omgezet naar Exclusive</translation>
    </message>
    <message id="175">
        <source>were changed %d Exclusive to CC/PC</source>
        <translation>%d Exclusive zijn omgezet naar CC/PC</translation>
    </message>
    <message id="176">
        <source>the 'Volume to Expression' was done</source>
        <translation>'Volume naar Expressie' is uitgevoerd</translation>
    </message>
    <message id="177">
        <source>were removed %d duplicates of controllers</source>
        <translation>er zijn %d dubbele controllers verwijderd</translation>
    </message>
    <message id="178">
        <source>the 'Arrangement of initial controllers' was done</source>
        <translation>'Ordening van de begincontrollers' is uitgevoerd</translation>
    </message>
    <message id="180">
        <source>were copied events in the scope from: %d tick, thru: %d tick, to: %d tick</source>
        <translation>gebeurtenissen gekopieerd in het bereik van: %d tick, tot: %d tick, naar: %d tick</translation>
    </message>
    <message id="181">
        <source>were removed events in the scope from: %d tick, thru: %d tick</source>
        <translation>gebeurtenissen verwijderd in het bereik van: %d tick, tot: %d tick</translation>
    </message>
    <message id="182">
        <source>were changed TEXT to LYRIC events</source>
        <translation>TEXT-gebeurtenissen zijn omgezet naar LYRIC</translation>
    </message>
    <message id="183">
        <source>were removed diacritics chars</source>
        <translation>diakritische tekens zijn verwijderd</translation>
    </message>
    <message id="184">
        <source>'Lyric formatting' was done</source>
        <translation>'Songtekstopmaak' is uitgevoerd</translation>
    </message>
    <message id="185">
        <source>modulators been removed - channel: %d, amount: %d</source>
        <translation>modulatoren verwijderd - kanaal: %d, aantal: %d</translation>
    </message>
    <message id="187">
        <source>were changed %d other banks to banks of General Midi</source>
        <translation>%d andere banken zijn omgezet naar General MIDI-banken</translation>
    </message>
    <message id="340">
        <source>Check karaoke</source>
        <translation>Karaoke controleren</translation>
    </message>
    <message id="341">
        <source>error</source>
        <translation>fout</translation>
    </message>
    <message id="342">
        <source>warning</source>
        <translation>waarschuwing</translation>
    </message>
    <message id="343">
        <source>note</source>
        <translation>opmerking</translation>
    </message>
    <message id="344">
        <source>Syllable %d ticks off the melody's nearest note</source>
        <translation>Lettergreep %d ticks naast de dichtstbijzijnde melodienoot</translation>
    </message>
    <message id="345">
        <source>Melody note without a syllable</source>
        <translation>Melodienoot zonder lettergreep</translation>
    </message>
    <message id="346">
        <source>Second syllable on one note</source>
        <translation>Tweede lettergreep op dezelfde noot</translation>
    </message>
    <message id="347">
        <source>Syllables %d ms apart: too close to read</source>
        <translation>Lettergrepen %d ms uit elkaar: te dicht om te lezen</translation>
    </message>
    <message id="348">
        <source>Empty syllable</source>
        <translation>Lege lettergreep</translation>
    </message>
    <message id="349">
        <source>A character the song's text cannot hold</source>
        <translation>Een teken dat de tekst van het lied niet kan bevatten</translation>
    </message>
    <message id="350">
        <source>Line of %d characters: too long for the lyric view</source>
        <translation>Regel van %d tekens: te lang voor de tekstweergave</translation>
    </message>
    <message id="351">
        <source>Line shown %d ms before it is sung: too late to read</source>
        <translation>Regel %d ms voor het zingen zichtbaar: te laat om te lezen</translation>
    </message>
    <message id="352">
        <source>%d melody notes outside the singable range (farthest %s)</source>
        <translation>%d melodienoten buiten het zingbare bereik (verste %s)</translation>
    </message>
    <message id="353">
        <source>Melody from %s to %s: %d semitones, too wide to sing</source>
        <translation>Melodie van %s tot %s: %d halve tonen, te breed om te zingen</translation>
    </message>
    <message id="354">
        <source>Lyrics, but the melody has no notes</source>
        <translation>Tekst aanwezig, maar de melodie heeft geen noten</translation>
    </message>
    <message id="355">
        <source>The song has no title (no @T tag, no sequence name)</source>
        <translation>Het lied heeft geen titel (geen @T-tag, geen sequentienaam)</translation>
    </message>
    <message id="356">
        <source>Fix</source>
        <translation>Herstellen</translation>
    </message>
    <message id="357">
        <source>Fix all of this kind</source>
        <translation>Alle van deze soort herstellen</translation>
    </message>
    <message id="358">
        <source>Melody: channel %d (as chosen)</source>
        <translation>Melodie: kanaal %d (gekozen)</translation>
    </message>
    <message id="359">
        <source>Melody: channel %d (most syllables on its notes)</source>
        <translation>Melodie: kanaal %d (de meeste lettergrepen op zijn noten)</translation>
    </message>
    <message id="360">
        <source>No melody channel</source>
        <translation>Geen melodiekanaal</translation>
    </message>
    <message id="361">
        <source>%d errors, %d warnings, %d notes</source>
        <translation>%d fouten, %d waarschuwingen, %d opmerkingen</translation>
    </message>
    <message id="362">
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message id="363">
        <source>Severity</source>
        <translation>Ernst</translation>
    </message>
    <message id="364">
        <source>Finding</source>
        <translation>Bevinding</translation>
    </message>
    <message id="365">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="366">
        <source>Fix</source>
        <translation>Herstelling</translation>
    </message>
    <message id="367">
        <source>move to %s</source>
        <translation>verplaatsen naar %s</translation>
    </message>
    <message id="368">
        <source>remove</source>
        <translation>verwijderen</translation>
    </message>
    <message id="369">
        <source>Thresholds</source>
        <translation>Drempels</translation>
    </message>
    <message id="370">
        <source>On the note within 1/n</source>
        <translation>Op de noot binnen 1/n</translation>
    </message>
    <message id="371">
        <source>Move at most 1/n</source>
        <translation>Hoogstens 1/n verplaatsen</translation>
    </message>
    <message id="372">
        <source>Shortest gap (ms)</source>
        <translation>Kortste afstand (ms)</translation>
    </message>
    <message id="373">
        <source>Longest line (characters)</source>
        <translation>Langste regel (tekens)</translation>
    </message>
    <message id="374">
        <source>Reading time (ms)</source>
        <translation>Leestijd (ms)</translation>
    </message>
    <message id="375">
        <source>Lowest key</source>
        <translation>Laagste toets</translation>
    </message>
    <message id="376">
        <source>Highest key</source>
        <translation>Hoogste toets</translation>
    </message>
    <message id="377">
        <source>Widest melody (semitones)</source>
        <translation>Breedste melodie (halve tonen)</translation>
    </message>
    <message id="378">
        <source>Melody channel</source>
        <translation>Melodiekanaal</translation>
    </message>
    <message id="379">
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message id="380">
        <source>Check the lyrics against the melody (F9)</source>
        <translation>Tekst controleren tegen de melodie (F9)</translation>
    </message>
    <message id="381">
        <source>Nothing to fix</source>
        <translation>Niets te herstellen</translation>
    </message>
    <message id="400">
        <source>Voice editor, channel: </source>
        <translation>Klankeditor, kanaal: </translation>
    </message>
    <message id="401">
        <source>Voice selection</source>
        <translation>Klankkeuze</translation>
    </message>
    <message id="403">
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message id="410">
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message id="412">
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message id="413">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="414">
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message id="420">
        <source>Voice selection, channel: </source>
        <translation>Klankkeuze, kanaal: </translation>
    </message>
    <message id="421">
        <source>Voice type</source>
        <translation>Klanktype</translation>
    </message>
    <message id="422">
        <source>[PG] GM family</source>
        <translation>[PG] GM-familie</translation>
    </message>
    <message id="423">
        <source>[MSB,LSB] Variations</source>
        <translation>[MSB,LSB] Variaties</translation>
    </message>
    <message id="425">
        <source>Drum banks</source>
        <translation>Drumbanken</translation>
    </message>
    <message id="426">
        <source>Drum sets</source>
        <translation>Drumsets</translation>
    </message>
    <message id="430">
        <source>Mixing console</source>
        <translation>Mengpaneel</translation>
    </message>
    <message id="431">
        <source>Was changed, you want to save?</source>
        <translation>Er is iets gewijzigd, wilt u het opslaan?</translation>
    </message>
    <message id="434">
        <source>mixing console - performed successfully</source>
        <translation>mengpaneel - met succes uitgevoerd</translation>
    </message>
    <message id="437">
        <source>mixing console - performed, but not written: %s</source>
        <translation>mengpaneel - uitgevoerd, maar niet geschreven: %s</translation>
    </message>
    <message id="440">
        <source>Velocity/Pitch editor, channel: </source>
        <translation>Aanslag-/toonhoogte-editor, kanaal: </translation>
    </message>
    <message id="441">
        <source>Execute</source>
        <translation>Uitvoeren</translation>
    </message>
    <message id="442">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="443">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="444">
        <source>Layers</source>
        <translation>Lagen</translation>
    </message>
    <message id="445">
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message id="446">
        <source>Velocity/Pitch</source>
        <translation>Aanslag/Toonhoogte</translation>
    </message>
    <message id="447">
        <source>Enable details</source>
        <translation>Details inschakelen</translation>
    </message>
    <message id="470">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="471">
        <source>Reverb</source>
        <translation>Galm</translation>
    </message>
    <message id="472">
        <source>Chorus</source>
        <translation>Chorus</translation>
    </message>
    <message id="473">
        <source>Variation</source>
        <translation>Variatie</translation>
    </message>
    <message id="474">
        <source>&lt; max Velo</source>
        <translation>&lt; max velo</translation>
    </message>
    <message id="475">
        <source>&lt; ave Velo</source>
        <translation>&lt; gem. velo</translation>
    </message>
    <message id="476">
        <source>&lt; min Velo</source>
        <translation>&lt; min velo</translation>
    </message>
    <message id="477">
        <source>&lt; high Note</source>
        <translation>&lt; hoogste</translation>
    </message>
    <message id="478">
        <source>&lt; low Note</source>
        <translation>&lt; laagste</translation>
    </message>
    <message id="500">
        <source>Vocal Harmony Creator</source>
        <translation>Vocale-harmoniemaker</translation>
    </message>
    <message id="501">
        <source>Vocoder</source>
        <translation>Vocoder</translation>
    </message>
    <message id="502">
        <source>Do not make legato if pause between notes is higher than:</source>
        <translation>Geen legato als de pauze tussen de noten groter is dan:</translation>
    </message>
    <message id="503">
        <source>Extend duration of note to the nearest value for the notes without legato</source>
        <translation>Noten zonder legato verlengen tot de dichtstbijzijnde nootwaarde</translation>
    </message>
    <message id="504">
        <source>Gluing</source>
        <translation>Samenvoegen</translation>
    </message>
    <message id="505">
        <source>Connect adjacent notes to one note</source>
        <translation>Aangrenzende noten tot één noot samenvoegen</translation>
    </message>
    <message id="506">
        <source>Controllers</source>
        <translation>Controllers</translation>
    </message>
    <message id="507">
        <source>Remove controllers of modulate from the channel</source>
        <translation>Modulatiecontrollers uit het kanaal verwijderen</translation>
    </message>
    <message id="508">
        <source>present</source>
        <translation>aanwezig</translation>
    </message>
    <message id="509">
        <source>absence</source>
        <translation>afwezig</translation>
    </message>
    <message id="510">
        <source>Chordal</source>
        <translation>Akkoorden</translation>
    </message>
    <message id="511">
        <source>Amount of detected chords:</source>
        <translation>Aantal gevonden akkoorden:</translation>
    </message>
    <message id="512">
        <source>Compilation of chords by notes</source>
        <translation>Akkoorden uit noten samenstellen</translation>
    </message>
    <message id="513">
        <source>Compile of chords was done, you can make further editing in the Multieditor</source>
        <translation>De akkoorden zijn samengesteld, verder bewerken kan in de Multi-editor</translation>
    </message>
    <message id="550">
        <source>Change of octave, channel: </source>
        <translation>Octaafwijziging, kanaal: </translation>
    </message>
    <message id="551">
        <source>from:</source>
        <translation>van:</translation>
    </message>
    <message id="552">
        <source>thru:</source>
        <translation>t/m:</translation>
    </message>
    <message id="553">
        <source>Rule/Exception</source>
        <translation>Regel/Uitzondering</translation>
    </message>
    <message id="554">
        <source>Change octave only for notes</source>
        <translation>Octaaf alleen wijzigen voor de noten</translation>
    </message>
    <message id="555">
        <source>Change octave for all notes except the</source>
        <translation>Octaaf wijzigen voor alle noten behalve de</translation>
    </message>
    <message id="556">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="558">
        <source>Selector</source>
        <translation>Selector</translation>
    </message>
    <message id="559">
        <source>Tolerance</source>
        <translation>Tolerantie</translation>
    </message>
    <message id="560">
        <source>Multieditor</source>
        <translation>Multi-editor</translation>
    </message>
    <message id="561">
        <source>notes amount:</source>
        <translation>aantal noten:</translation>
    </message>
    <message id="562">
        <source>Transpose</source>
        <translation>Transponeren</translation>
    </message>
    <message id="563">
        <source>Gate Time</source>
        <translation>Gate Time</translation>
    </message>
    <message id="564">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="565">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="566">
        <source>Note</source>
        <translation>Noot</translation>
    </message>
    <message id="567">
        <source>Copy range</source>
        <translation>Bereik kopiëren</translation>
    </message>
    <message id="568">
        <source>Cut range</source>
        <translation>Bereik knippen</translation>
    </message>
    <message id="569">
        <source>Quantize</source>
        <translation>Kwantiseren</translation>
    </message>
    <message id="570">
        <source> - insert</source>
        <translation> - invoegen</translation>
    </message>
    <message id="571">
        <source> - edit</source>
        <translation> - bewerken</translation>
    </message>
    <message id="572">
        <source>Use the right mouse button to insert voice event.</source>
        <translation>Gebruik de rechtermuisknop om een klankgebeurtenis in te voegen.</translation>
    </message>
    <message id="573">
        <source>Part of song from %s to %s bar will be cut, to continue?</source>
        <translation>Het deel van het nummer van maat %s tot %s wordt geknipt, doorgaan?</translation>
    </message>
    <message id="574">
        <source>Target bar is %s, to continue?</source>
        <translation>Doelmaat is %s, doorgaan?</translation>
    </message>
    <message id="576">
        <source>Part of song from %s to %s bar will be pasted to the target bar %s, to continue?</source>
        <translation>Het deel van het nummer van maat %s tot %s wordt in doelmaat %s geplakt, doorgaan?</translation>
    </message>
    <message id="580">
        <source>Note editor</source>
        <translation>Noteneditor</translation>
    </message>
    <message id="581">
        <source>action includes all channels</source>
        <translation>actie omvat alle kanalen</translation>
    </message>
    <message id="582">
        <source>action includes only this channel</source>
        <translation>actie omvat alleen dit kanaal</translation>
    </message>
    <message id="583">
        <source>action includes this channel and optional other</source>
        <translation>actie omvat dit kanaal en eventueel andere</translation>
    </message>
    <message id="585">
        <source>Do you insert text?</source>
        <translation>Tekst invoegen?</translation>
    </message>
    <message id="586">
        <source>More syllables than the space.</source>
        <translation>Meer lettergrepen dan ruimte.</translation>
    </message>
    <message id="587">
        <source>No data to copy.</source>
        <translation>Geen gegevens om te kopiëren.</translation>
    </message>
    <message id="588">
        <source>No data to shift.</source>
        <translation>Geen gegevens om te verschuiven.</translation>
    </message>
    <message id="589">
        <source>Shift by %d units, to continue?</source>
        <translation>Verschuiven met %d eenheden, doorgaan?</translation>
    </message>
    <message id="590">
        <source>Pitch Bend editor</source>
        <translation>Pitch bend-editor</translation>
    </message>
    <message id="591">
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message id="593">
        <source>Lyric formatting</source>
        <translation>Songtekst opmaken</translation>
    </message>
    <message id="594">
        <source>adjustment 'Carriage Return'</source>
        <translation>aanpassing 'regelterugloop'</translation>
    </message>
    <message id="595">
        <source>adjustment CR + lowercase</source>
        <translation>aanpassing CR + kleine letters</translation>
    </message>
    <message id="596">
        <source>adjustment CR + uppercase</source>
        <translation>aanpassing CR + hoofdletters</translation>
    </message>
    <message id="597">
        <source>tools of text</source>
        <translation>tekstgereedschap</translation>
    </message>
    <message id="599">
        <source>Take it</source>
        <translation>Pak!</translation>
    </message>
    <message id="600">
        <source>Data enter</source>
        <translation>Gegevensinvoer</translation>
    </message>
    <message id="601">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="602">
        <source>Gate Time</source>
        <translation>Gate Time</translation>
    </message>
    <message id="603">
        <source>Transpose</source>
        <translation>Transponeren</translation>
    </message>
    <message id="604">
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message id="605">
        <source>Target bar</source>
        <translation>Doelmaat</translation>
    </message>
    <message id="606">
        <source>Target channel</source>
        <translation>Doelkanaal</translation>
    </message>
    <message id="607">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="608">
        <source>Join controllers</source>
        <translation>Controllers meenemen</translation>
    </message>
    <message id="609">
        <source>Pitch note from/thru</source>
        <translation>Toonhoogte van/tot</translation>
    </message>
    <message id="610">
        <source>Gate Time note from/thru</source>
        <translation>Gate Time van noot van/tot</translation>
    </message>
    <message id="611">
        <source>Gate Time value </source>
        <translation>Gate Time-waarde </translation>
    </message>
    <message id="612">
        <source>Absolutely</source>
        <translation>Absoluut</translation>
    </message>
    <message id="613">
        <source>Transposition value</source>
        <translation>Transpositiewaarde</translation>
    </message>
    <message id="614">
        <source>Shift</source>
        <translation>Verschuiving</translation>
    </message>
    <message id="615">
        <source>CC details</source>
        <translation>CC-details</translation>
    </message>
    <message id="620">
        <source>Text editor</source>
        <translation>Teksteditor</translation>
    </message>
    <message id="621">
        <source>Event type</source>
        <translation>Type gebeurtenis</translation>
    </message>
    <message id="623">
        <source>Open text</source>
        <translation>Tekst openen</translation>
    </message>
    <message id="624">
        <source>Save text</source>
        <translation>Tekst opslaan</translation>
    </message>
    <message id="626">
        <source>Copy text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message id="627">
        <source>Shift text</source>
        <translation>Tekst verschuiven</translation>
    </message>
    <message id="630">
        <source>Karaoke editor</source>
        <translation>Karaoke-editor</translation>
    </message>
    <message id="631">
        <source>Quick insert</source>
        <translation>Snel invoegen</translation>
    </message>
    <message id="632">
        <source>From bar</source>
        <translation>Vanaf maat</translation>
    </message>
    <message id="633">
        <source>To bar</source>
        <translation>Tot maat</translation>
    </message>
    <message id="634">
        <source>Syllables</source>
        <translation>Lettergrepen</translation>
    </message>
    <message id="635">
        <source>Divide</source>
        <translation>Splitsen</translation>
    </message>
    <message id="636">
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message id="637">
        <source>auto delete</source>
        <translation>autom. verwijderen</translation>
    </message>
    <message id="638">
        <source>auto syllable</source>
        <translation>autom. lettergrepen</translation>
    </message>
    <message id="639">
        <source>Delete text</source>
        <translation>Tekst verwijderen</translation>
    </message>
    <message id="640">
        <source>Channels manager</source>
        <translation>Kanalenbeheer</translation>
    </message>
    <message id="641">
        <source>Options Merge Of Channels - what to combine?</source>
        <translation>Opties voor het samenvoegen van kanalen - wat combineren?</translation>
    </message>
    <message id="643">
        <source>during transposed an errors occurred, before saving, please listen the song!</source>
        <translation>tijdens het transponeren zijn fouten opgetreden, beluister het nummer voordat u het opslaat!</translation>
    </message>
    <message id="644">
        <source>there are notes on the edge of scale, that will be not transposed, to continue?</source>
        <translation>er zijn noten aan de rand van het bereik die niet getransponeerd worden, doorgaan?</translation>
    </message>
    <message id="645">
        <source>&lt; semitones</source>
        <translation>&lt; halve tonen</translation>
    </message>
    <message id="646">
        <source>Empty</source>
        <translation>Leeg</translation>
    </message>
    <message id="650">
        <source>Drum splitter</source>
        <translation>Drumsplitser</translation>
    </message>
    <message id="651">
        <source>Note splitter</source>
        <translation>Notensplitser</translation>
    </message>
    <message id="652">
        <source>Drum Kit, channel no. %d</source>
        <translation>Drumkit, kanaal nr. %d</translation>
    </message>
    <message id="653">
        <source>Notes, channel no. %d</source>
        <translation>Noten, kanaal nr. %d</translation>
    </message>
    <message id="654">
        <source>Templates</source>
        <translation>Sjablonen</translation>
    </message>
    <message id="655">
        <source>Free midi channels</source>
        <translation>Vrije midi-kanalen</translation>
    </message>
    <message id="656">
        <source>Number of occurrences</source>
        <translation>Aantal keren</translation>
    </message>
    <message id="657">
        <source>&lt; high note</source>
        <translation>&lt; hoogste</translation>
    </message>
    <message id="658">
        <source>&lt; low note</source>
        <translation>&lt; laagste</translation>
    </message>
    <message id="659">
        <source>&lt; black keys</source>
        <translation>&lt; zw. toetsen</translation>
    </message>
    <message id="660">
        <source>Instrument - setup</source>
        <translation>Instrument - instellingen</translation>
    </message>
    <message id="661">
        <source>Your instrument</source>
        <translation>Uw instrument</translation>
    </message>
    <message id="662">
        <source>Voice map:</source>
        <translation>Klankkaart:</translation>
    </message>
    <message id="663">
        <source>MIDI device</source>
        <translation>MIDI-apparaat</translation>
    </message>
    <message id="664">
        <source>Output port:</source>
        <translation>Uitvoerpoort:</translation>
    </message>
    <message id="665">
        <source>Playback control</source>
        <translation>Afspeelbediening</translation>
    </message>
    <message id="666">
        <source>Number of loop bars:</source>
        <translation>Aantal lusmaten:</translation>
    </message>
    <message id="667">
        <source>Mute pause</source>
        <translation>Stilte bij pauze</translation>
    </message>
    <message id="668">
        <source>To load the new settings, please restart Solfex.</source>
        <translation>Start Solfex opnieuw om de nieuwe instellingen te laden.</translation>
    </message>
    <message id="669">
        <source>The chosen file is not of the instrument definition file for Solfex.</source>
        <translation>Het gekozen bestand is geen instrumentdefinitiebestand voor Solfex.</translation>
    </message>
    <message id="680">
        <source>Controller editor</source>
        <translation>Controllereditor</translation>
    </message>
    <message id="681">
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message id="690">
        <source>Poly After Touch editor</source>
        <translation>Poly Aftertouch-editor</translation>
    </message>
    <message id="700">
        <source>Program Change editor</source>
        <translation>Programmawisseling-editor</translation>
    </message>
    <message id="705">
        <source>Modify song tempo</source>
        <translation>Tempo van het nummer wijzigen</translation>
    </message>
    <message id="706">
        <source>faster</source>
        <translation>sneller</translation>
    </message>
    <message id="707">
        <source>slower</source>
        <translation>langzamer</translation>
    </message>
    <message id="710">
        <source>Chanel After Touch editor</source>
        <translation>Kanaal-aftertouch-editor</translation>
    </message>
    <message id="715">
        <source>Offset editor (+, -)</source>
        <translation>Verschuivingseditor (+, -)</translation>
    </message>
    <message id="720">
        <source>System Exclusive editor</source>
        <translation>System Exclusive-editor</translation>
    </message>
    <message id="721">
        <source>&quot;%s&quot; is not a hexadecimal digit: type 0-9, A-F and blanks.</source>
        <translation>&quot;%s&quot; is geen hexadecimaal cijfer: typ 0-9, A-F en spaties.</translation>
    </message>
    <message id="722">
        <source>Not hexadecimal, left out of the message: %s</source>
        <translation>Niet hexadecimaal, weggelaten uit het bericht: %s</translation>
    </message>
    <message id="723">
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message id="724">
        <source>Incomplete Roland message: it needs device ID, model ID, command, three address bytes, data and the checksum.</source>
        <translation>Onvolledig Roland-bericht: nodig zijn apparaat-ID, model-ID, opdracht, drie adresbytes, data en de controlesom.</translation>
    </message>
    <message id="725">
        <source>DrumSet</source>
        <translation>Drumstel</translation>
    </message>
    <message id="726">
        <source>The SysEx definition file does not describe this Roland message.</source>
        <translation>Het SysEx-definitiebestand beschrijft dit Roland-bericht niet.</translation>
    </message>
    <message id="727">
        <source>Apply the message as it is?</source>
        <translation>Het bericht zo toepassen?</translation>
    </message>
    <message id="730">
        <source>Meta Events editor</source>
        <translation>Meta-gebeurtenissen-editor</translation>
    </message>
    <message id="731">
        <source>Key Signature</source>
        <translation>Toonsoort</translation>
    </message>
    <message id="732">
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message id="733">
        <source>Time Signature</source>
        <translation>Maatsoort</translation>
    </message>
    <message id="740">
        <source>Insert event</source>
        <translation>Gebeurtenis invoegen</translation>
    </message>
    <message id="741">
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message id="742">
        <source>Text event</source>
        <translation>Tekstgebeurtenis</translation>
    </message>
    <message id="750">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="760">
        <source>Validation SMF %s - setup</source>
        <translation>Validatie SMF %s - instellingen</translation>
    </message>
    <message id="762">
        <source>Important initial controllers</source>
        <translation>Belangrijke begincontrollers</translation>
    </message>
    <message id="763">
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message id="764">
        <source>For midi files (SMF)</source>
        <translation>Voor midi-bestanden (SMF)</translation>
    </message>
    <message id="765">
        <source>Remove unnecessary notes</source>
        <translation>Overbodige noten verwijderen</translation>
    </message>
    <message id="766">
        <source>Remove unnecessary controllers</source>
        <translation>Overbodige controllers verwijderen</translation>
    </message>
    <message id="767">
        <source>Change NRPN to CC</source>
        <translation>NRPN omzetten naar CC</translation>
    </message>
    <message id="768">
        <source>NRPN  change to Exclusive</source>
        <translation>NRPN  omzetten naar Exclusive</translation>
    </message>
    <message id="769">
        <source>Change Exclusive to CC/PC</source>
        <translation>Exclusive omzetten naar CC/PC</translation>
    </message>
    <message id="770">
        <source>Change CC7 to CC11 (recommend)</source>
        <translation>CC7 omzetten naar CC11 (aanbevolen)</translation>
    </message>
    <message id="771">
        <source>Remove duplicate controllers</source>
        <translation>Dubbele controllers verwijderen</translation>
    </message>
    <message id="772">
        <source>Arrangement of initial controllers</source>
        <translation>Begincontrollers ordenen</translation>
    </message>
    <message id="774">
        <source>Remove duplicate notes</source>
        <translation>Dubbele noten verwijderen</translation>
    </message>
    <message id="775">
        <source>Gate Time correct</source>
        <translation>Gate Time-correctie</translation>
    </message>
    <message id="776">
        <source>SysEx other companies</source>
        <translation>SysEx van andere fabrikanten</translation>
    </message>
    <message id="777">
        <source>Change other banks to GM banks</source>
        <translation>Andere banken omzetten naar GM-banken</translation>
    </message>
    <message id="780">
        <source>Super Revoice - setup</source>
        <translation>Super Revoice - instellingen</translation>
    </message>
    <message id="781">
        <source>Level </source>
        <translation>Niveau </translation>
    </message>
    <message id="783">
        <source>Drums channel</source>
        <translation>Drumkanaal</translation>
    </message>
    <message id="784">
        <source>Bass channel</source>
        <translation>Baskanaal</translation>
    </message>
    <message id="785">
        <source>absolutely</source>
        <translation>absoluut</translation>
    </message>
    <message id="786">
        <source>Only Super Revoice</source>
        <translation>Alleen Super Revoice</translation>
    </message>
    <message id="787">
        <source>Validation GS and Super Revoice</source>
        <translation>GS-validatie en Super Revoice</translation>
    </message>
    <message id="788">
        <source>The Super Revoice settings cannot be saved to %s (the folder is read-only or the disk is full). The file stays as it was and the change is undone.</source>
        <translation>De Super Revoice-instellingen kunnen niet worden opgeslagen in %s (de map is alleen-lezen of de schijf is vol). Het bestand blijft ongewijzigd en de wijziging wordt ongedaan gemaakt.</translation>
    </message>
    <message id="789">
        <source>changed voice %d-%d-%d to %d-%d-%d on channel No. %d</source>
        <translation>klank %d-%d-%d gewijzigd in %d-%d-%d op kanaal nr. %d</translation>
    </message>
    <message id="880">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="881">
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message id="882">
        <source>Undo %s</source>
        <translation>Ongedaan maken: %s</translation>
    </message>
    <message id="883">
        <source>Redo %s</source>
        <translation>Opnieuw: %s</translation>
    </message>
    <message id="884">
        <source>Change values</source>
        <translation>Waarden wijzigen</translation>
    </message>
    <message id="885">
        <source>Insert events</source>
        <translation>Events invoegen</translation>
    </message>
    <message id="886">
        <source>Delete events</source>
        <translation>Events verwijderen</translation>
    </message>
    <message id="887">
        <source>Edit</source>
        <translation>Bewerking</translation>
    </message>
    <message id="888">
        <source>On notes</source>
        <translation>Op noten</translation>
    </message>
    <message id="889">
        <source>Insert the syllables one per note of the channel chosen for the timeline, within the range</source>
        <translation>De lettergrepen één per noot van het voor de tijdlijn gekozen kanaal invoegen, binnen het bereik</translation>
    </message>
    <message id="890">
        <source>%d syllables have no note left in the range, from &quot;%s&quot; on; they were not inserted.</source>
        <translation>%d lettergrepen hebben in het bereik geen noot meer, vanaf &quot;%s&quot;; ze zijn niet ingevoegd.</translation>
    </message>
    <message id="891">
        <source>%d notes in the range have no syllable left.</source>
        <translation>%d noten in het bereik hebben geen lettergreep meer.</translation>
    </message>
    <message id="892">
        <source>The channel has no notes in the range.</source>
        <translation>Het kanaal heeft geen noten in het bereik.</translation>
    </message>
    <message id="893">
        <source>Export lyrics (LRC)...</source>
        <translation>Songtekst exporteren (LRC)...</translation>
    </message>
    <message id="894">
        <source>The song has no lyrics.</source>
        <translation>Het nummer heeft geen songtekst.</translation>
    </message>
    <message id="895">
        <source>The range already has %d syllables. Replace them with the new ones (Yes), add the new ones to them (No), or cancel?</source>
        <translation>Het bereik heeft al %d lettergrepen. Vervangen door de nieuwe (Ja), de nieuwe toevoegen (Nee) of annuleren?</translation>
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
    <message id="940">
        <source>Insert note</source>
        <translation>Noot invoegen</translation>
    </message>
    <message id="941">
        <source>Delete note</source>
        <translation>Noot verwijderen</translation>
    </message>
    <message id="942">
        <source>Move note</source>
        <translation>Noot verplaatsen</translation>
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
        <translation>Klank</translation>
    </message>
    <message id="946">
        <source>Channel mode</source>
        <translation>Kanaalmodus</translation>
    </message>
    <message id="947">
        <source>Rescale</source>
        <translation>Schalen</translation>
    </message>
    <message id="948">
        <source>Velocities</source>
        <translation>Aanslagsterktes</translation>
    </message>
    <message id="949">
        <source>%s edit</source>
        <translation>%s bewerken</translation>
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
    <message id="959">
        <source>validation SMF was done</source>
        <translation>SMF-validatie is uitgevoerd</translation>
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
    <message id="965">
        <source>If you want to remove duplicate notes, please stop playing.</source>
        <translation>Als u dubbele noten wilt verwijderen, stop dan het afspelen.</translation>
    </message>
    <message id="966">
        <source>If you want to make GateTime correction, please stop playing.</source>
        <translation>Als u een GateTime-correctie wilt uitvoeren, stop dan het afspelen.</translation>
    </message>
    <message id="967">
        <source>You can not delete Note Off event.</source>
        <translation>Een Note Off-gebeurtenis kan niet worden verwijderd.</translation>
    </message>
    <message id="968">
        <source>If you want to delete midi event, please stop playing.</source>
        <translation>Als u een midi-gebeurtenis wilt verwijderen, stop dan het afspelen.</translation>
    </message>
    <message id="969">
        <source>If you want to insert midi event, please stop playing.</source>
        <translation>Als u een midi-gebeurtenis wilt invoegen, stop dan het afspelen.</translation>
    </message>
    <message id="971">
        <source>If you want to make 'Validation SMF', please stop playing.</source>
        <translation>Als u de 'SMF-validatie' wilt uitvoeren, stop dan het afspelen.</translation>
    </message>
    <message id="972">
        <source>-----begin-----validation</source>
        <translation>-----begin-----validatie</translation>
    </message>
    <message id="973">
        <source>No sound: the song will play silently. Choose a MIDI output or a soundfont in the playback setup.</source>
        <translation>Geen geluid: het lied speelt zonder geluid. Kies een MIDI-uitgang of een soundfont in de afspeelinstellingen.</translation>
    </message>
    <message id="976">
        <source>Style files of Yamaha %sMidi and karaoke files (SMF) %s</source>
        <translation>Yamaha-stijlbestanden %sMidi- en karaokebestanden (SMF) %s</translation>
    </message>
    <message id="984">
        <source>If you want make Super Revoice, please stop playing.</source>
        <translation>Stop het afspelen om Super Revoice uit te voeren.</translation>
    </message>
    <message id="986">
        <source>Some tracks of this file could not be read whole. Saving over it loses what could not be read. Save anyway?</source>
        <translation>Sommige sporen van dit bestand konden niet volledig worden gelezen. Bij overschrijven gaat verloren wat niet gelezen kon worden. Toch opslaan?</translation>
    </message>
    <message id="987">
        <source>The file %s was not opened:</source>
        <translation>Het bestand %s is niet geopend:</translation>
    </message>
    <message id="988">
        <source>The manual could not be opened. It is here: %s</source>
        <translation>De handleiding kon niet worden geopend. U vindt deze hier: %s</translation>
    </message>
    <message id="990">
        <source>error in the dictionary slownik.ini: [%s] %s=%s is not a hexadecimal value, the step was stopped</source>
        <translation>fout in het woordenboek slownik.ini: [%s] %s=%s is geen hexadecimale waarde, de stap is afgebroken</translation>
    </message>
    <message id="991">
        <source>The character &quot;%s&quot; cannot be written in the song's text (code page 1250). Nothing was inserted.</source>
        <translation>Het teken &quot;%s&quot; kan niet in de liedtekst worden opgeslagen (codetabel 1250). Er is niets ingevoegd.</translation>
    </message>
    <message id="992">
        <source>These lines were not divided into syllables, the result would be too long:
%s</source>
        <translation>Deze regels zijn niet in lettergrepen gesplitst, het resultaat zou te lang zijn:
%s</translation>
    </message>
    <message id="993">
        <source>The file %s cannot be read.</source>
        <translation>Het bestand %s kan niet worden gelezen.</translation>
    </message>
    <message id="994">
        <source>The file %s cannot be written.</source>
        <translation>Het bestand %s kan niet worden geschreven.</translation>
    </message>
    <message id="995">
        <source>A syllable longer than 255 characters does not fit a lyric event. Nothing was inserted.</source>
        <translation>Een lettergreep van meer dan 255 tekens past niet in een lyric-gebeurtenis. Er is niets ingevoegd.</translation>
    </message>
    <message id="1100">
        <source>Singer's view</source>
        <translation>Zangersweergave</translation>
    </message>
    <message id="1101">
        <source>This song has no lyrics.</source>
        <translation>Dit lied heeft geen tekst.</translation>
    </message>
    <message id="1102">
        <source>Test from here</source>
        <translation>Vanaf hier testen</translation>
    </message>
    <message id="1103">
        <source>Plays from a few seconds before the selected syllable with the singer's view shown (Ctrl+T)</source>
        <translation>Speelt vanaf enkele seconden voor de gekozen lettergreep en toont de zangersweergave (Ctrl+T)</translation>
    </message>
    <message id="1104">
        <source>s before</source>
        <translation>s ervoor</translation>
    </message>
    <message id="1105">
        <source>Lines on the screen</source>
        <translation>Regels op het scherm</translation>
    </message>
    <message id="1106">
        <source>Colour of sung text...</source>
        <translation>Kleur van gezongen tekst...</translation>
    </message>
    <message id="1107">
        <source>Colour of text to come...</source>
        <translation>Kleur van komende tekst...</translation>
    </message>
    <message id="1108">
        <source>Background colour...</source>
        <translation>Achtergrondkleur...</translation>
    </message>
    <message id="1109">
        <source>Font...</source>
        <translation>Lettertype...</translation>
    </message>
    <message id="1110">
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message id="1111">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="1200">
        <source>Line %d: this is not a text file</source>
        <translation>Regel %d: dit is geen tekstbestand</translation>
    </message>
    <message id="1201">
        <source>Line %d: unknown text encoding (%s); save the file as UTF-8</source>
        <translation>Regel %d: onbekende tekstcodering (%s); sla het bestand op als UTF-8</translation>
    </message>
    <message id="1202">
        <source>The file is too large to be lyrics</source>
        <translation>Het bestand is te groot voor een liedtekst</translation>
    </message>
    <message id="1203">
        <source>Line %d: the time &quot;%s&quot; cannot be read</source>
        <translation>Regel %d: de tijd &quot;%s&quot; is niet leesbaar</translation>
    </message>
    <message id="1204">
        <source>Line %d: the time %s comes before the time of the syllable ahead of it</source>
        <translation>Regel %d: de tijd %s ligt vóór de tijd van de vorige lettergreep</translation>
    </message>
    <message id="1205">
        <source>Line %d: the time %s is past the end of the song</source>
        <translation>Regel %d: de tijd %s ligt na het einde van het nummer</translation>
    </message>
    <message id="1206">
        <source>Line %d: %s is missing or not a number</source>
        <translation>Regel %d: %s ontbreekt of is geen getal</translation>
    </message>
    <message id="1207">
        <source>Line %d: &quot;%s&quot; is no note, line break or header</source>
        <translation>Regel %d: &quot;%s&quot; is geen noot, regeleinde of kopregel</translation>
    </message>
    <message id="1208">
        <source>Line %d: duets (a second singer) cannot be imported</source>
        <translation>Regel %d: duetten (een tweede zanger) kunnen niet worden geïmporteerd</translation>
    </message>
    <message id="1209">
        <source>The file holds no timed lyrics</source>
        <translation>Het bestand bevat geen liedtekst met tijden</translation>
    </message>
    <message id="1210">
        <source>Line %d: &quot;%s&quot; cannot be written in the song's code page</source>
        <translation>Regel %d: &quot;%s&quot; kan niet in de codetabel van het nummer worden geschreven</translation>
    </message>
    <message id="1211">
        <source>Import lyrics...</source>
        <translation>Liedtekst importeren...</translation>
    </message>
    <message id="1212">
        <source>Export lyrics...</source>
        <translation>Liedtekst exporteren...</translation>
    </message>
    <message id="1213">
        <source>Karaoke convention</source>
        <translation>Karaoke-conventie</translation>
    </message>
    <message id="1214">
        <source>Soft Karaoke: Text events, &quot;/&quot; new line, &quot;\&quot; new page</source>
        <translation>Soft Karaoke: Text-events, &quot;/&quot; nieuwe regel, &quot;\&quot; nieuwe pagina</translation>
    </message>
    <message id="1215">
        <source>RP-017: Lyric events, CR new line, LF new page</source>
        <translation>RP-017: Lyric-events, CR nieuwe regel, LF nieuwe pagina</translation>
    </message>
    <message id="1216">
        <source>Snap syllables to melody notes</source>
        <translation>Lettergrepen naar melodienoten trekken</translation>
    </message>
    <message id="1217">
        <source>Tolerance (ms)</source>
        <translation>Tolerantie (ms)</translation>
    </message>
    <message id="1218">
        <source>The song has lyrics already. Replace them?</source>
        <translation>Het nummer heeft al een liedtekst. Vervangen?</translation>
    </message>
    <message id="1219">
        <source>%d syllables imported (%d snapped to notes)</source>
        <translation>%d lettergrepen geïmporteerd (%d naar noten getrokken)</translation>
    </message>
    <message id="1220">
        <source>Shift timing</source>
        <translation>Tijd verschuiven</translation>
    </message>
    <message id="1221">
        <source>Shift from the selected syllable by</source>
        <translation>Vanaf de gekozen lettergreep verschuiven met</translation>
    </message>
    <message id="1222">
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message id="1223">
        <source>ticks</source>
        <translation>ticks</translation>
    </message>
    <message id="1224">
        <source>Timed lyrics (*.lrc *.txt)</source>
        <translation>Liedtekst met tijden (*.lrc *.txt)</translation>
    </message>
    <message id="1225">
        <source>Enhanced LRC (*.lrc)</source>
        <translation>Uitgebreide LRC (*.lrc)</translation>
    </message>
    <message id="1226">
        <source>UltraStar (*.txt)</source>
        <translation>UltraStar (*.txt)</translation>
    </message>
    <message id="1227">
        <source>ASS subtitles (*.ass)</source>
        <translation>ASS-ondertitels (*.ass)</translation>
    </message>
    <message id="1228">
        <source>%d syllables shifted</source>
        <translation>%d lettergrepen verschoven</translation>
    </message>
    <message id="1229">
        <source>%d syllables rewritten</source>
        <translation>%d lettergrepen herschreven</translation>
    </message>
    <message id="1230">
        <source>Import timed lyrics</source>
        <translation>Liedtekst met tijden importeren</translation>
    </message>
    <message id="1300">
        <source>Export video</source>
        <translation>Video exporteren</translation>
    </message>
    <message id="1301">
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message id="1302">
        <source>Picture size</source>
        <translation>Beeldgrootte</translation>
    </message>
    <message id="1303">
        <source>Frames a second</source>
        <translation>Beelden per seconde</translation>
    </message>
    <message id="1304">
        <source>Background colour</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message id="1305">
        <source>Background picture</source>
        <translation>Achtergrondafbeelding</translation>
    </message>
    <message id="1306">
        <source>Video file</source>
        <translation>Videobestand</translation>
    </message>
    <message id="1307">
        <source>Choose the video file first.</source>
        <translation>Kies eerst het videobestand.</translation>
    </message>
    <message id="1308">
        <source>Time left: %1</source>
        <translation>Resterende tijd: %1</translation>
    </message>
    <message id="1309">
        <source>The video %1 was made: %2 frames, %3 s.</source>
        <translation>De video %1 is gemaakt: %2 beelden, %3 s.</translation>
    </message>
    <message id="1310">
        <source>The video was not made: %1</source>
        <translation>De video is niet gemaakt: %1</translation>
    </message>
    <message id="1311">
        <source>The song has no lyrics: the video shows its title card.</source>
        <translation>Het lied heeft geen tekst: de video toont de titelkaart.</translation>
    </message>
    <message id="1400">
        <source>Input port:</source>
        <translation>Invoerpoort:</translation>
    </message>
    <message id="1401">
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message id="1402">
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message id="1403">
        <source>Count-in</source>
        <translation>Voortellen</translation>
    </message>
    <message id="1404">
        <source>Metronome</source>
        <translation>Metronoom</translation>
    </message>
    <message id="1405">
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message id="1406">
        <source>Quantize</source>
        <translation>Kwantiseren</translation>
    </message>
    <message id="1407">
        <source>Thru</source>
        <translation>Doorsturen</translation>
    </message>
    <message id="1408">
        <source>Step input</source>
        <translation>Stapinvoer</translation>
    </message>
    <message id="1409">
        <source>Recording from the keyboard</source>
        <translation>Opname van het keyboard</translation>
    </message>
    <message id="1410">
        <source>No MIDI input chosen (Instrument - setup).</source>
        <translation>Geen MIDI-invoer gekozen (Instrument - instellingen).</translation>
    </message>
    <message id="1411">
        <source>MIDI key:</source>
        <translation>MIDI-toets:</translation>
    </message>
    <message id="1412">
        <source>any key</source>
        <translation>elke toets</translation>
    </message>
    <message id="1440">
        <source>Tapping speed:</source>
        <translation>Tiktempo:</translation>
    </message>
    <message id="1441">
        <source>Re-tap from here</source>
        <translation>Vanaf hier opnieuw tikken</translation>
    </message>
    <message id="1442">
        <source>Pre-roll (s):</source>
        <translation>Aanloop (s):</translation>
    </message>
    <message id="1443">
        <source>Snap to the melody</source>
        <translation>Naar de melodie trekken</translation>
    </message>
    <message id="1444">
        <source>Tolerance (ms):</source>
        <translation>Tolerantie (ms):</translation>
    </message>
    <message id="1445">
        <source>Plays from a little before the selected syllable; each tap gives the next syllable, from there on, its new time (Backspace takes back the last tap)</source>
        <translation>Speelt vanaf kort voor de gekozen lettergreep; elke tik geeft de volgende lettergreep vanaf daar haar nieuwe tijd (Backspace neemt de laatste tik terug)</translation>
    </message>
    <message id="1446">
        <source>The song plays slower while you tap (through the tempo, the sound stays the same); the taps are converted to the song's real time</source>
        <translation>Het nummer speelt langzamer terwijl je tikt (via het tempo, de klank blijft gelijk); de tikken worden omgerekend naar de echte tijd van het nummer</translation>
    </message>
    <message id="1447">
        <source>Each tap goes to the nearest note onset of the melody (the karaoke checker's melody channel) when it lies within the tolerance</source>
        <translation>Elke tik gaat naar het dichtstbijzijnde nootbegin van de melodie (het melodiekanaal van de karaokecontrole) als dat binnen de tolerantie ligt</translation>
    </message>
    <message id="2600">
        <source>Bar from</source>
        <translation>Vanaf maat</translation>
    </message>
    <message id="2601">
        <source>Play from the start</source>
        <translation>Vanaf het begin afspelen</translation>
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
        <translation>Kanaal %1</translation>
    </message>
    <message id="2605">
        <source>Grid note</source>
        <translation>Rasternoot</translation>
    </message>
    <message id="2606">
        <source>Octave up</source>
        <translation>Octaaf omhoog</translation>
    </message>
    <message id="2607">
        <source>Octave down</source>
        <translation>Octaaf omlaag</translation>
    </message>
    <message id="2608">
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message id="2609">
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message id="2610">
        <source>Drag: pitch and value</source>
        <translation>Slepen: toonhoogte en waarde</translation>
    </message>
    <message id="2611">
        <source>Drag: time</source>
        <translation>Slepen: tijd</translation>
    </message>
    <message id="2612">
        <source>Note Off</source>
        <translation>Note Off</translation>
    </message>
    <message id="2613">
        <source>Auto keyboard range</source>
        <translation>Toetsenbordbereik automatisch</translation>
    </message>
    <message id="2614">
        <source>Pitch</source>
        <translation>Toonhoogte</translation>
    </message>
    <message id="2615">
        <source>Velocity</source>
        <translation>Aanslagsterkte</translation>
    </message>
    <message id="2616">
        <source>Gate time</source>
        <translation>Nootduur (gate time)</translation>
    </message>
    <message id="2617">
        <source>Link</source>
        <translation>Koppelen</translation>
    </message>
    <message id="2618">
        <source>Voice</source>
        <translation>Klank</translation>
    </message>
    <message id="2619">
        <source>Drum</source>
        <translation>Drums</translation>
    </message>
    <message id="2620">
        <source>Channel mode</source>
        <translation>Kanaalmodus</translation>
    </message>
    <message id="2621">
        <source>free</source>
        <translation>vrij</translation>
    </message>
    <message id="2622">
        <source>quarter note</source>
        <translation>kwartnoot</translation>
    </message>
    <message id="2623">
        <source>8th note</source>
        <translation>achtste noot</translation>
    </message>
    <message id="2624">
        <source>16th note</source>
        <translation>zestiende noot</translation>
    </message>
    <message id="2625">
        <source>8th triplet</source>
        <translation>achtste triool</translation>
    </message>
    <message id="2626">
        <source>16th triplet</source>
        <translation>zestiende triool</translation>
    </message>
    <message id="2627">
        <source>Notes are drawn with the right mouse button or a double click with the left; the left button selects and drags.</source>
        <translation>Noten teken je met de rechtermuisknop of een dubbelklik met de linker; de linkerknop selecteert en sleept.</translation>
    </message>
    <message id="2630">
        <source>Upper part: louder; lower part: softer</source>
        <translation>Bovenste deel: harder; onderste deel: zachter</translation>
    </message>
    <message id="2631">
        <source>Check all channels</source>
        <translation>Alle kanalen aanvinken</translation>
    </message>
    <message id="2632">
        <source>Invert the checks</source>
        <translation>Vinkjes omkeren</translation>
    </message>
    <message id="2633">
        <source>Play all channels</source>
        <translation>Alle kanalen afspelen</translation>
    </message>
    <message id="2634">
        <source>Play the checked channels</source>
        <translation>Aangevinkte kanalen afspelen</translation>
    </message>
    <message id="2635">
        <source>Multi</source>
        <translation>Meerdere</translation>
    </message>
    <message id="2636">
        <source>A program change follows the first note</source>
        <translation>Programmawissel na de eerste noot</translation>
    </message>
    <message id="2637">
        <source>Silent: play</source>
        <translation>Stil: afspelen</translation>
    </message>
    <message id="2638">
        <source>Sounding: mute</source>
        <translation>Klinkt: dempen</translation>
    </message>
    <message id="2640">
        <source>Transpose up</source>
        <translation>Omhoog transponeren</translation>
    </message>
    <message id="2641">
        <source>Transpose down</source>
        <translation>Omlaag transponeren</translation>
    </message>
    <message id="2642">
        <source>Transpose</source>
        <translation>Transponeren</translation>
    </message>
    <message id="2643">
        <source>Octave</source>
        <translation>Octaaf</translation>
    </message>
    <message id="2645">
        <source>Double-click: 0</source>
        <translation>Dubbelklik: 0</translation>
    </message>
    <message id="2646">
        <source>Average; double-click: the present range</source>
        <translation>Gemiddelde; dubbelklik: het huidige bereik</translation>
    </message>
    <message id="2647">
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message id="2650">
        <source>Polish</source>
        <translation>Pools</translation>
    </message>
    <message id="2651">
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message id="2652">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="2653">
        <source>Shift the syllables' timing from the selected one on (in ms or ticks)</source>
        <translation>Tijd van de lettergrepen vanaf de gekozen verschuiven (in ms of ticks)</translation>
    </message>
    <message id="2654">
        <source>From the syllable:</source>
        <translation>Vanaf de lettergreep:</translation>
    </message>
    <message id="2655">
        <source>Standard MIDI File editor for karaoke songs on Roland GS modules.</source>
        <translation>Editor voor Standard MIDI-bestanden en karaokeliedjes voor Roland GS-modules.</translation>
    </message>
    <message id="2656">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="2657">
        <source>The new language applies from the next start: close Solfex GS and start it again.</source>
        <translation>De nieuwe taal geldt vanaf de volgende start: sluit Solfex GS en start het opnieuw.</translation>
    </message>
    <message id="2658">
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message id="2659">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="2660">
        <source>The built-in synthesizer has no soundfont: install the package fluid-soundfont-gm or choose a soundfont in the playback setup.</source>
        <translation>De ingebouwde synthesizer heeft geen soundfont: installeer het pakket fluid-soundfont-gm of kies een soundfont in de afspeelinstellingen.</translation>
    </message>
    <message id="2661">
        <source>The soundfont %1 could not be read.</source>
        <translation>De soundfont %1 kon niet worden gelezen.</translation>
    </message>
    <message id="2662">
        <source>The built-in synthesizer found no working sound output (audio driver).</source>
        <translation>De ingebouwde synthesizer vond geen werkende geluidsuitvoer (audiostuurprogramma).</translation>
    </message>
    <message id="2663">
        <source>The built-in synthesizer could not start.</source>
        <translation>De ingebouwde synthesizer kon niet starten.</translation>
    </message>
    <message id="2664">
        <source>Unknown audio driver: %1</source>
        <translation>Onbekend audiostuurprogramma: %1</translation>
    </message>
    <message id="2665">
        <source>The MIDI port %1 could not be opened.</source>
        <translation>De MIDI-poort %1 kon niet worden geopend.</translation>
    </message>
    <message id="2666">
        <source>There is no MIDI system (ALSA sequencer) on this computer.</source>
        <translation>Op deze computer is geen MIDI-systeem (ALSA-sequencer).</translation>
    </message>
    <message id="2667">
        <source>Lyrics file:</source>
        <translation>Tekstbestand:</translation>
    </message>
    <message id="2668">
        <source>%d syllables imported (%d snapped to notes); %d syllables the song had were replaced</source>
        <translation>%d lettergrepen geïmporteerd (%d naar noten getrokken); %d lettergrepen van het lied vervangen</translation>
    </message>
    <message id="2669">
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message id="2670">
        <source>Jump back</source>
        <translation>Terugspringen</translation>
    </message>
    <message id="2671">
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message id="2672">
        <source>Play the range</source>
        <translation>Bereik afspelen</translation>
    </message>
    <message id="2673">
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message id="2674">
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message id="2675">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="2676">
        <source>Slower</source>
        <translation>Langzamer</translation>
    </message>
    <message id="2677">
        <source>Faster</source>
        <translation>Sneller</translation>
    </message>
    <message id="2678">
        <source>Play from the bar</source>
        <translation>Vanaf de maat afspelen</translation>
    </message>
    <message id="2679">
        <source>Play solo</source>
        <translation>Solo afspelen</translation>
    </message>
    <message id="2680">
        <source>Play all</source>
        <translation>Alles afspelen</translation>
    </message>
    <message id="2681">
        <source>Play the channel</source>
        <translation>Kanaal afspelen</translation>
    </message>
    <message id="2682">
        <source>Bin: drop a channel here to delete it</source>
        <translation>Prullenbak: sleep een kanaal hierheen om het te verwijderen</translation>
    </message>
    <message id="2683">
        <source>Fix: move syllable</source>
        <translation>Herstellen: lettergreep verplaatsen</translation>
    </message>
    <message id="2684">
        <source>Fix: remove empty syllable</source>
        <translation>Herstellen: lege lettergreep verwijderen</translation>
    </message>
    <message id="2685">
        <source>Fix all: move syllables</source>
        <translation>Alles herstellen: lettergrepen verplaatsen</translation>
    </message>
    <message id="2686">
        <source>Fix all: remove empty syllables</source>
        <translation>Alles herstellen: lege lettergrepen verwijderen</translation>
    </message>
    <message id="2687">
        <source>Drums</source>
        <translation>Drums</translation>
    </message>
    <message id="2688">
        <source>Play / pause</source>
        <translation>Afspelen / pauze</translation>
    </message>
    <message id="2689">
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message id="2701">
        <source>Invert</source>
        <translation>Omkeren</translation>
    </message>
    <message id="2702">
        <source>Pitch Bend:</source>
        <translation>Pitch bend:</translation>
    </message>
    <message id="2703">
        <source>Legato</source>
        <translation>Legato</translation>
    </message>
    <message id="2704">
        <source>Poly After:</source>
        <translation>Poly-aftertouch:</translation>
    </message>
    <message id="2705">
        <source>Chan After:</source>
        <translation>Kanaal-aftertouch:</translation>
    </message>
    <message id="2706">
        <source>CC mod:</source>
        <translation>CC-modulatie:</translation>
    </message>
    <message id="2707">
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message id="2708">
        <source>Chord Name</source>
        <translation>Akkoordnaam</translation>
    </message>
    <message id="2709">
        <source>Chords by notes</source>
        <translation>Akkoorden uit noten</translation>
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
        <translation>Dubbelklik: terug</translation>
    </message>
    <message id="2714">
        <source>Def</source>
        <translation>Std</translation>
    </message>
    <message id="2715">
        <source>Double-click: as the song has it</source>
        <translation>Dubbelklik: zoals in het lied</translation>
    </message>
    <message id="2716">
        <source>Drum Mode</source>
        <translation>Drummodus</translation>
    </message>
    <message id="2717">
        <source>Voice Mode</source>
        <translation>Klankmodus</translation>
    </message>
    <message id="2718">
        <source>Next line</source>
        <translation>Volgende regel</translation>
    </message>
    <message id="2719">
        <source>Reverb / chorus</source>
        <translation>Galm / chorus</translation>
    </message>
    <message id="2720">
        <source>Reverb</source>
        <translation>Galm</translation>
    </message>
    <message id="2721">
        <source>Chorus</source>
        <translation>Chorus</translation>
    </message>
    <message id="2722">
        <source>Import/export</source>
        <translation>Import/export</translation>
    </message>
    <message id="2723">
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message id="2724">
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message id="2725">
        <source>SysEx hex</source>
        <translation>SysEx hex</translation>
    </message>
    <message id="2726">
        <source>Scale/octave</source>
        <translation>Toonladder/octaaf</translation>
    </message>
    <message id="2727">
        <source>Global reverb</source>
        <translation>Globale galm</translation>
    </message>
    <message id="2728">
        <source>Global chorus</source>
        <translation>Globale chorus</translation>
    </message>
    <message id="2729">
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message id="2730">
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message id="2731">
        <source>Value - cents</source>
        <translation>Waarde - cent</translation>
    </message>
    <message id="2732">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="2733">
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message id="2734">
        <source>Master volume</source>
        <translation>Hoofdvolume</translation>
    </message>
    <message id="2735">
        <source>Master fine tune</source>
        <translation>Fijnstemming</translation>
    </message>
    <message id="2736">
        <source>Master coarse tune</source>
        <translation>Grofstemming</translation>
    </message>
    <message id="2737">
        <source>Rev</source>
        <translation>Omk</translation>
    </message>
    <message id="2738">
        <source>thru</source>
        <translation>t/m</translation>
    </message>
    <message id="2739">
        <source>max</source>
        <translation>max</translation>
    </message>
    <message id="2740">
        <source>Voice</source>
        <translation>Klank</translation>
    </message>
    <message id="2741">
        <source>Drum 1</source>
        <translation>Drums 1</translation>
    </message>
    <message id="2742">
        <source>Drum 2</source>
        <translation>Drums 2</translation>
    </message>
    <message id="2743">
        <source>Maj</source>
        <translation>majeur</translation>
    </message>
    <message id="2744">
        <source>min</source>
        <translation>mineur</translation>
    </message>
    <message id="2750">
        <source>32nd note</source>
        <translation>tweeëndertigste noot</translation>
    </message>
    <message id="2751">
        <source>64th note</source>
        <translation>vierenzestigste noot</translation>
    </message>
    <message id="2752">
        <source>Modulation</source>
        <translation>Modulatie</translation>
    </message>
    <message id="2753">
        <source>Breath Controller</source>
        <translation>Blaascontroller</translation>
    </message>
    <message id="2754">
        <source>Foot Controller</source>
        <translation>Voetregelaar</translation>
    </message>
    <message id="2755">
        <source>Portamento Time</source>
        <translation>Portamentotijd</translation>
    </message>
    <message id="2756">
        <source>Volume</source>
        <translation>Volume</translation>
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
        <translation>Expressie</translation>
    </message>
    <message id="2760">
        <source>Sustain</source>
        <translation>Sustainpedaal</translation>
    </message>
    <message id="2761">
        <source>Portamento On/Off</source>
        <translation>Portamento aan/uit</translation>
    </message>
    <message id="2762">
        <source>Sostenuto Pedal</source>
        <translation>Sostenutopedaal</translation>
    </message>
    <message id="2763">
        <source>Soft Pedal</source>
        <translation>Zachte pedaal</translation>
    </message>
    <message id="2764">
        <source>Legato Footswitch</source>
        <translation>Legato-voetschakelaar</translation>
    </message>
    <message id="2765">
        <source>Hold 2</source>
        <translation>Vasthouden 2</translation>
    </message>
    <message id="2766">
        <source>Sound Variation</source>
        <translation>Klankvariatie</translation>
    </message>
    <message id="2767">
        <source>Resonance</source>
        <translation>Resonantie</translation>
    </message>
    <message id="2768">
        <source>Release Time</source>
        <translation>Uitsterftijd</translation>
    </message>
    <message id="2769">
        <source>Attack Time</source>
        <translation>Aanzettijd</translation>
    </message>
    <message id="2770">
        <source>Brightness (Cutoff)</source>
        <translation>Helderheid (cutoff)</translation>
    </message>
    <message id="2771">
        <source>Decay Time</source>
        <translation>Vervaltijd</translation>
    </message>
    <message id="2772">
        <source>Vibrato Rate</source>
        <translation>Vibratosnelheid</translation>
    </message>
    <message id="2773">
        <source>Vibrato Depth</source>
        <translation>Vibratodiepte</translation>
    </message>
    <message id="2774">
        <source>Vibrato Delay</source>
        <translation>Vibratovertraging</translation>
    </message>
    <message id="2775">
        <source>Sound Controller 10</source>
        <translation>Klankregelaar 10</translation>
    </message>
    <message id="2776">
        <source>Portamento Control</source>
        <translation>Portamentoregeling</translation>
    </message>
    <message id="2777">
        <source>Reverb Level</source>
        <translation>Galmniveau</translation>
    </message>
    <message id="2778">
        <source>Tremolo Depth</source>
        <translation>Tremolodiepte</translation>
    </message>
    <message id="2779">
        <source>Chorus Level</source>
        <translation>Chorusniveau</translation>
    </message>
    <message id="2780">
        <source>Variation Level</source>
        <translation>Variatieniveau</translation>
    </message>
    <message id="2781">
        <source>Phaser Depth</source>
        <translation>Phaserdiepte</translation>
    </message>
    <message id="2782">
        <source>Pitch Bend</source>
        <translation>Toonhoogtebuiging</translation>
    </message>
    <message id="4500">
        <source>The file's text encoding cannot be told: its words read differently as %s; name the encoding (--encoding)</source>
        <translation>De tekstcodering van het bestand is niet vast te stellen: de woorden lezen verschillend als %s; geef de codering op (--encoding)</translation>
    </message>
    <message id="4501">
        <source>The file is UTF-16, which is not read; save it as UTF-8</source>
        <translation>Het bestand is UTF-16, dat niet gelezen wordt; sla het op als UTF-8</translation>
    </message>
    <message id="4502">
        <source>Line %d: an untimed line was skipped: &quot;%s&quot;</source>
        <translation>Regel %d: een regel zonder tijd is overgeslagen: &quot;%s&quot;</translation>
    </message>
    <message id="4503">
        <source>Line %d: the offset &quot;%s&quot; is no number and was left out</source>
        <translation>Regel %d: de verschuiving &quot;%s&quot; is geen getal en is weggelaten</translation>
    </message>
    <message id="4510">
        <source>Text encoding...</source>
        <translation>Tekstcodering...</translation>
    </message>
    <message id="4511">
        <source>Convert the words to UTF-8</source>
        <translation>Woorden omzetten naar UTF-8</translation>
    </message>
    <message id="4512">
        <source>%1 (detected)</source>
        <translation>%1 (herkend)</translation>
    </message>
    <message id="4513">
        <source>%1 (a guess)</source>
        <translation>%1 (een gok)</translation>
    </message>
    <message id="4514">
        <source>%1 (chosen)</source>
        <translation>%1 (gekozen)</translation>
    </message>
    <message id="4515">
        <source>Text encoding</source>
        <translation>Tekstcodering</translation>
    </message>
    <message id="4516">
        <source>How the bytes of the song's words are read; the bytes themselves stay as they are. The first lines in the chosen encoding:</source>
        <translation>Hoe de bytes van de woorden van het nummer gelezen worden; de bytes zelf blijven zoals ze zijn. De eerste regels in de gekozen codering:</translation>
    </message>
    <message id="4517">
        <source>&quot;%1&quot; cannot be written in %2. Convert the song's words to UTF-8 first?</source>
        <translation>&quot;%1&quot; kan niet in %2 geschreven worden. Eerst de woorden van het nummer omzetten naar UTF-8?</translation>
    </message>
    <message id="4520">
        <source>Convert the words to...</source>
        <translation>Woorden omzetten naar...</translation>
    </message>
    <message id="4521">
        <source>Convert the words</source>
        <translation>Woorden omzetten</translation>
    </message>
    <message id="4522">
        <source>The song's words are rewritten in the chosen encoding, as one Edit &gt; Undo step. An encoding that cannot hold all of them names the first character that does not fit.</source>
        <translation>De woorden van het nummer worden in de gekozen codering herschreven, als één stap van Bewerken &gt; Ongedaan maken. Bij een codering die ze niet allemaal kan bevatten staat het eerste teken dat niet past.</translation>
    </message>
    <message id="4523">
        <source>&quot;%1&quot; cannot be written in %2; the words stay as they are.</source>
        <translation>&quot;%1&quot; kan niet in %2 geschreven worden; de woorden blijven zoals ze zijn.</translation>
    </message>
    <message id="4524">
        <source>%1 (&quot;%2&quot; does not fit)</source>
        <translation>%1 (&quot;%2&quot; past niet)</translation>
    </message>
    <message id="4525">
        <source>Duet (UltraStar), words of:</source>
        <translation>Duet (UltraStar), woorden van:</translation>
    </message>
    <message id="4526">
        <source>voice %1 (P%1)</source>
        <translation>stem %1 (P%1)</translation>
    </message>
    <message id="4527">
        <source>Convert the words to %1</source>
        <translation>Woorden omzetten naar %1</translation>
    </message>
    <message id="4600">
        <source>Song</source>
        <translation>Nummer</translation>
    </message>
    <message id="4601">
        <source>Key and tempo</source>
        <translation>Toonsoort en tempo</translation>
    </message>
    <message id="4602">
        <source>Key (semitones):</source>
        <translation>Toonsoort (halve tonen):</translation>
    </message>
    <message id="4603">
        <source>Tempo (%):</source>
        <translation>Tempo (%):</translation>
    </message>
    <message id="4604">
        <source>Nothing was changed: a note of channel %1 in bar %2 would leave keys 0-127.</source>
        <translation>Niets gewijzigd: een noot van kanaal %1 in maat %2 zou buiten toetsen 0-127 vallen.</translation>
    </message>
    <message id="4605">
        <source>Key %1, tempo %2 %</source>
        <translation>Toonsoort %1, tempo %2 %</translation>
    </message>
    <message id="4606">
        <source>Melody:</source>
        <translation>Melodie:</translation>
    </message>
    <message id="4607">
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message id="4608">
        <source>soft</source>
        <translation>zacht</translation>
    </message>
    <message id="4609">
        <source>normal</source>
        <translation>normaal</translation>
    </message>
    <message id="4610">
        <source>strong</source>
        <translation>krachtig</translation>
    </message>
    <message id="4611">
        <source>Key:</source>
        <translation>Toonsoort:</translation>
    </message>
    <message id="4612">
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message id="4613">
        <source>Pitch bars</source>
        <translation>Toonhoogtebalken</translation>
    </message>
    <message id="4620">
        <source>above the lines</source>
        <translation>boven de regels</translation>
    </message>
    <message id="4621">
        <source>below the lines</source>
        <translation>onder de regels</translation>
    </message>
    <message id="4700">
        <source>Check for module</source>
        <translation>Controleren voor module</translation>
    </message>
    <message id="4701">
        <source>error</source>
        <translation>fout</translation>
    </message>
    <message id="4702">
        <source>warning</source>
        <translation>waarschuwing</translation>
    </message>
    <message id="4703">
        <source>note</source>
        <translation>opmerking</translation>
    </message>
    <message id="4704">
        <source>Still on the wire %1 ms after the next note of its channel is due</source>
        <translation>Nog %1 ms na de volgende noot van zijn kanaal op de kabel</translation>
    </message>
    <message id="4705">
        <source>The set-up before this note makes it %1 ms late</source>
        <translation>De instellingen vóór deze noot maken haar %1 ms te laat</translation>
    </message>
    <message id="4706">
        <source>The next message follows the reset after %1 ms; the module needs 50 ms</source>
        <translation>Het volgende bericht volgt %1 ms na de reset; de module heeft 50 ms nodig</translation>
    </message>
    <message id="4707">
        <source>Bank %1/%2 program %3 is not on the %4; it plays the capital tone %5 (bank %6)</source>
        <translation>Bank %1/%2 programma %3 ontbreekt op de %4; die speelt de capital tone %5 (bank %6)</translation>
    </message>
    <message id="4708">
        <source>Drum set %1 is not on the %2; it plays %3 (%4)</source>
        <translation>Drumset %1 ontbreekt op de %2; die speelt %3 (%4)</translation>
    </message>
    <message id="4709">
        <source>The %1 has no SC-88 system modes: the System Mode Set is ignored</source>
        <translation>De %1 heeft geen SC-88-systeemmodi: System Mode Set wordt genegeerd</translation>
    </message>
    <message id="4710">
        <source>Voices of the SC-88 map after a GS reset alone: send System Mode Set or bank LSB</source>
        <translation>Klanken van de SC-88-map na alleen een GS-reset: stuur System Mode Set of bank-LSB</translation>
    </message>
    <message id="4711">
        <source>fixed: %1 set-up messages spread, %2 voices replaced</source>
        <translation>hersteld: %1 instelberichten gespreid, %2 klanken vervangen</translation>
    </message>
    <message id="4712">
        <source>one empty bar added in front: the song starts a bar later</source>
        <translation>één lege maat vooraan toegevoegd: het nummer begint een maat later</translation>
    </message>
    <message id="4713">
        <source>after the fixes:</source>
        <translation>na de correcties:</translation>
    </message>
    <message id="4714">
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message id="4715">
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message id="4716">
        <source>Fix</source>
        <translation>Herstellen</translation>
    </message>
    <message id="4717">
        <source>Nothing to report for the %1</source>
        <translation>Niets te melden voor de %1</translation>
    </message>
    <message id="4718">
        <source>Position|Severity|Kind|Channel|Message</source>
        <translation>Positie|Ernst|Soort|Kanaal|Melding</translation>
    </message>
    <message id="4720">
        <source>Fix all</source>
        <translation>Alles herstellen</translation>
    </message>
    <message id="4721">
        <source>%1 set-up bursts left as they are: no room before their next note</source>
        <translation>%1 reeksen instelberichten ongewijzigd gelaten: geen ruimte vóór de volgende noot</translation>
    </message>
    <message id="4722">
        <source>Fix: module finding</source>
        <translation>Herstellen: modulebevinding</translation>
    </message>
    <message id="4723">
        <source>nothing to fix</source>
        <translation>niets te herstellen</translation>
    </message>
    <message id="4801">
        <source>Solfex GS did not end properly while %s had unsaved changes. Bring those changes back?</source>
        <translation>Solfex GS is niet goed afgesloten terwijl %s niet-opgeslagen wijzigingen had. Die wijzigingen terughalen?</translation>
    </message>
    <message id="4802">
        <source>Note: the file on disk has changed since then; the restored changes replace it only when you save.</source>
        <translation>Let op: het bestand op schijf is sindsdien gewijzigd; de teruggehaalde wijzigingen vervangen het pas bij het opslaan.</translation>
    </message>
    <message id="4803">
        <source>Restore unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen terughalen</translation>
    </message>
    <message id="4804">
        <source>Playback: real-time scheduling (SCHED_FIFO); events leave on time even when the processor is busy.</source>
        <translation>Afspelen: realtime-planning (SCHED_FIFO); gebeurtenissen gaan op tijd weg, ook als de processor bezet is.</translation>
    </message>
    <message id="4805">
        <source>Playback: raised priority (the system allows no real-time scheduling); events may leave late when the processor is busy.</source>
        <translation>Afspelen: verhoogde prioriteit (het systeem staat geen realtime-planning toe); als de processor bezet is, kunnen gebeurtenissen te laat weggaan.</translation>
    </message>
    <message id="4806">
        <source>Playback: normal priority (the system allows neither real-time scheduling nor a raised priority); events may leave late when the processor is busy.</source>
        <translation>Afspelen: normale prioriteit (het systeem staat realtime-planning noch een verhoogde prioriteit toe); als de processor bezet is, kunnen gebeurtenissen te laat weggaan.</translation>
    </message>
    <message id="4900">
        <source>Validation SMF of a folder...</source>
        <translation>Validatie SMF van een map...</translation>
    </message>
    <message id="4901">
        <source>Super Revoice of a folder...</source>
        <translation>Super Revoice van een map...</translation>
    </message>
    <message id="4902">
        <source>Choose the folder of songs</source>
        <translation>Kies de map met liedjes</translation>
    </message>
    <message id="4903">
        <source>Choose the folder for the results</source>
        <translation>Kies de map voor de resultaten</translation>
    </message>
    <message id="4904">
        <source>Song %1 of %2: %3</source>
        <translation>Liedje %1 van %2: %3</translation>
    </message>
    <message id="4905">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="4906">
        <source>Done: %1 of %2 songs saved in %3.</source>
        <translation>Klaar: %1 van %2 liedjes opgeslagen in %3.</translation>
    </message>
    <message id="4907">
        <source>Stopped after %1 of %2 songs; the songs done are saved in %3.</source>
        <translation>Gestopt na %1 van %2 liedjes; de afgewerkte liedjes staan in %3.</translation>
    </message>
    <message id="4908">
        <source>These songs could not be worked on:</source>
        <translation>Deze liedjes konden niet worden bewerkt:</translation>
    </message>
    <message id="4909">
        <source>The results must go to another folder than the songs.</source>
        <translation>De resultaten moeten naar een andere map dan de liedjes.</translation>
    </message>
    <message id="4910">
        <source>There are no songs in this folder (.mid, .kar, .sty, .prs, .sst).</source>
        <translation>Er staan geen liedjes in deze map (.mid, .kar, .sty, .prs, .sst).</translation>
    </message>
    <message id="4911">
        <source>Finishing the songs in hand...</source>
        <translation>De begonnen liedjes worden afgemaakt...</translation>
    </message>
    <message id="4912">
        <source>The whole report is saved in %1.</source>
        <translation>Het volledige verslag staat in %1.</translation>
    </message>
</context>
</TS>
