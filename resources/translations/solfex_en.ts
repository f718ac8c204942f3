<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="100">
        <source>during opening the file unknown error occurred</source>
        <translation>during opening the file unknown error occurred</translation>
    </message>
    <message id="101">
        <source>track of the file is corrupted</source>
        <translation>track of the file is corrupted</translation>
    </message>
    <message id="102">
        <source>the midi file was opened: </source>
        <translation>the midi file was opened: </translation>
    </message>
    <message id="103">
        <source>the midi file without of  midi track</source>
        <translation>the midi file without of  midi track</translation>
    </message>
    <message id="104">
        <source>unsupported file format</source>
        <translation>unsupported file format</translation>
    </message>
    <message id="105">
        <source>the file is corrupted</source>
        <translation>the file is corrupted</translation>
    </message>
    <message id="106">
        <source>incompatible file</source>
        <translation>incompatible file</translation>
    </message>
    <message id="107">
        <source>no access to the file</source>
        <translation>no access to the file</translation>
    </message>
    <message id="109">
        <source>the style file was opened: </source>
        <translation>the style file was opened: </translation>
    </message>
    <message id="115">
        <source>the midi track contains unknown or incorrect data</source>
        <translation>the midi track contains unknown or incorrect data</translation>
    </message>
    <message id="116">
        <source>the style file was saved successfully</source>
        <translation>the style file was saved successfully</translation>
    </message>
    <message id="117">
        <source>during saving the file an error occurred</source>
        <translation>during saving the file an error occurred</translation>
    </message>
    <message id="118">
        <source>no access to the file, file was not saved</source>
        <translation>no access to the file, file was not saved</translation>
    </message>
    <message id="119">
        <source>the file is corrupted, file was not saved</source>
        <translation>the file is corrupted, file was not saved</translation>
    </message>
    <message id="120">
        <source>the midi file was saved successfully</source>
        <translation>the midi file was saved successfully</translation>
    </message>
    <message id="121">
        <source>encoding SMF0 completed successfully</source>
        <translation>encoding SMF0 completed successfully</translation>
    </message>
    <message id="122">
        <source>error: SMF0 encoder - too small buffer for the track</source>
        <translation>error: SMF0 encoder - too small buffer for the track</translation>
    </message>
    <message id="123">
        <source>error: SMF0 encoder - negative value DetaTime or Event length</source>
        <translation>error: SMF0 encoder - negative value DetaTime or Event length</translation>
    </message>
    <message id="124">
        <source>the style file was saved, no CASM data</source>
        <translation>the style file was saved, no CASM data</translation>
    </message>
    <message id="125">
        <source>the marker end of track appeared earlier than it should</source>
        <translation>the marker end of track appeared earlier than it should</translation>
    </message>
    <message id="126">
        <source>lack the marker end of track</source>
        <translation>lack the marker end of track</translation>
    </message>
    <message id="127">
        <source>untypical end of track</source>
        <translation>untypical end of track</translation>
    </message>
    <message id="128">
        <source>converter SMF to MTrk, errors occurred in the tracks</source>
        <translation>converter SMF to MTrk, errors occurred in the tracks</translation>
    </message>
    <message id="129">
        <source>SInt</source>
        <translation>SInt</translation>
    </message>
    <message id="130">
        <source>the file is too large (over 64 MB), it was not opened</source>
        <translation>the file is too large (over 64 MB), it was not opened</translation>
    </message>
    <message id="140">
        <source>transposition was done - range: %s, channel: %d, notes from %d thru %d</source>
        <translation>transposition was done - range: %s, channel: %d, notes from %d thru %d</translation>
    </message>
    <message id="141">
        <source>transposition wasn't done, pitch of notes outside the scale - section: %s, channel: %d</source>
        <translation>transposition wasn't done, pitch of notes outside the scale - section: %s, channel: %d</translation>
    </message>
    <message id="142">
        <source>transposition was done - range from: %d thru: %d, channel: %d, notes from %d thru %d</source>
        <translation>transposition was done - range from: %d thru: %d, channel: %d, notes from %d thru %d</translation>
    </message>
    <message id="143">
        <source>transposition wasn't done, pitch of notes outside the scale - range from: %d thru %d, channel: %d</source>
        <translation>transposition wasn't done, pitch of notes outside the scale - range from: %d thru %d, channel: %d</translation>
    </message>
    <message id="144">
        <source>Gate Time was modified - range from: %d thru: %d, channel: %d, notes from %d thru %d, amount of notes: %d</source>
        <translation>Gate Time was modified - range from: %d thru: %d, channel: %d, notes from %d thru %d, amount of notes: %d</translation>
    </message>
    <message id="145">
        <source>Velocity was modified - range: %s, channel: %d, notes from %d thru %d</source>
        <translation>Velocity was modified - range: %s, channel: %d, notes from %d thru %d</translation>
    </message>
    <message id="146">
        <source>too much NoteOn ( %d ) - range: %s, channel: %d</source>
        <translation>too much NoteOn ( %d ) - range: %s, channel: %d</translation>
    </message>
    <message id="147">
        <source>too much NoteOff ( %d ) - range: %s, channel: %d</source>
        <translation>too much NoteOff ( %d ) - range: %s, channel: %d</translation>
    </message>
    <message id="148">
        <source>midi events were removed - range from: %d thru: %d, channel: %d, amount of notes: %d</source>
        <translation>midi events were removed - range from: %d thru: %d, channel: %d, amount of notes: %d</translation>
    </message>
    <message id="149">
        <source>midi events were copied - range from: %d thru: %d, channel: %d, target place: %d, target channel: %d</source>
        <translation>midi events were copied - range from: %d thru: %d, channel: %d, target place: %d, target channel: %d</translation>
    </message>
    <message id="150">
        <source>for the removed note wasn't found NoteOff event</source>
        <translation>for the removed note wasn't found NoteOff event</translation>
    </message>
    <message id="151">
        <source>GateTime correction was done - Gate Time MAX: %d notes, Gate Time MIN: %d notes, redundant NoteOff were removed: %d notes</source>
        <translation>GateTime correction was done - Gate Time MAX: %d notes, Gate Time MIN: %d notes, redundant NoteOff were removed: %d notes</translation>
    </message>
    <message id="152">
        <source>during correction of GateTime an error occurred</source>
        <translation>during correction of GateTime an error occurred</translation>
    </message>
    <message id="153">
        <source>were removed %d duplicates of notes</source>
        <translation>were removed %d duplicates of notes</translation>
    </message>
    <message id="154">
        <source>during removing duplicates of notes an error occurred</source>
        <translation>during removing duplicates of notes an error occurred</translation>
    </message>
    <message id="156">
        <source>merged channel %d and channel %d in range %s was done, recommend execute the 'Remove duplicate notes' function</source>
        <translation>merged channel %d and channel %d in range %s was done, recommend execute the 'Remove duplicate notes' function</translation>
    </message>
    <message id="157">
        <source>channel copying was done - range: %s, source channel: %d, target channel: %d</source>
        <translation>channel copying was done - range: %s, source channel: %d, target channel: %d</translation>
    </message>
    <message id="158">
        <source>channel moving was done - range: %s, source channel: %d, target channel: %d</source>
        <translation>channel moving was done - range: %s, source channel: %d, target channel: %d</translation>
    </message>
    <message id="159">
        <source>channel was removed - range: %s, number %d</source>
        <translation>channel was removed - range: %s, number %d</translation>
    </message>
    <message id="160">
        <source>splitting of channels was done - range: %s, source channel %d , target channel %d</source>
        <translation>splitting of channels was done - range: %s, source channel %d , target channel %d</translation>
    </message>
    <message id="161">
        <source>modification tempo was done successfully</source>
        <translation>modification tempo was done successfully</translation>
    </message>
    <message id="162">
        <source>the selective transpositions was done - range: %s, channel %d</source>
        <translation>the selective transpositions was done - range: %s, channel %d</translation>
    </message>
    <message id="163">
        <source>gluing of notes was done - channel: %d, amount: %d</source>
        <translation>gluing of notes was done - channel: %d, amount: %d</translation>
    </message>
    <message id="164">
        <source>the channel of chords has been added, amount of chords: %d</source>
        <translation>the channel of chords has been added, amount of chords: %d</translation>
    </message>
    <message id="165">
        <source>quantization was done - range from: %d thru: %d, channel: %d, notes from %d thru %d, amount of notes: %d</source>
        <translation>quantization was done - range from: %d thru: %d, channel: %d, notes from %d thru %d, amount of notes: %d</translation>
    </message>
    <message id="166">
        <source>channels exchange was done - section: %s, channel: %d and channel: %d</source>
        <translation>channels exchange was done - section: %s, channel: %d and channel: %d</translation>
    </message>
    <message id="170">
        <source>were removed %d unnecessary notes</source>
        <translation>were removed %d unnecessary notes</translation>
    </message>
    <message id="171">
        <source>were removed redundant controllers</source>
        <translation>were removed redundant controllers</translation>
    </message>
    <message id="172">
        <source>no dictionary, without dictionary Validation SMF function will not work!</source>
        <translation>no dictionary, without dictionary Validation SMF function will not work!</translation>
    </message>
    <message id="173">
        <source>the 'Change NRPN to CC' (71, 72, 73, 74, 75) was done</source>
        <translation>the 'Change NRPN to CC' (71, 72, 73, 74, 75) was done</translation>
    </message>
    <message id="174">
        <source>were changed %d RPN and %d NRPN to Exclusive</source>
        <translation>were changed %d RPN and %d NRPN to Exclusive</translation>
    </message>
    <message id="175">
        <source>were changed %d Exclusive to CC/PC</source>
        <translation>were changed %d Exclusive to CC/PC</translation>
    </message>
    <message id="176">
        <source>the 'Volume to Expression' was done</source>
        <translation>the 'Volume to Expression' was done</translation>
    </message>
    <message id="177">
        <source>were removed %d duplicates of controllers</source>
        <translation>were removed %d duplicates of controllers</translation>
    </message>
    <message id="178">
        <source>the 'Arrangement of initial controllers' was done</source>
        <translation>the 'Arrangement of initial controllers' was done</translation>
    </message>
    <message id="180">
        <source>were copied events in the scope from: %d tick, thru: %d tick, to: %d tick</source>
        <translation>were copied events in the scope from: %d tick, thru: %d tick, to: %d tick</translation>
    </message>
    <message id="181">
        <source>were removed events in the scope from: %d tick, thru: %d tick</source>
        <translation>were removed events in the scope from: %d tick, thru: %d tick</translation>
    </message>
    <message id="182">
        <source>were changed TEXT to LYRIC events</source>
        <translation>were changed TEXT to LYRIC events</translation>
    </message>
    <message id="183">
        <source>were removed diacritics chars</source>
        <translation>were removed diacritics chars</translation>
    </message>
    <message id="184">
        <source>'Lyric formatting' was done</source>
        <translation>'Lyric formatting' was done</translation>
    </message>
    <message id="185">
        <source>modulators been removed - channel: %d, amount: %d</source>
        <translation>modulators been removed - channel: %d, amount: %d</translation>
    </message>
    <message id="187">
        <source>were changed %d other banks to banks of General Midi</source>
        <translation>were changed %d other banks to banks of General Midi</translation>
    </message>
    <message id="340">
        <source>Check karaoke</source>
        <translation>Check karaoke</translation>
    </message>
    <message id="341">
        <source>error</source>
        <translation>error</translation>
    </message>
    <message id="342">
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message id="343">
        <source>note</source>
        <translation>note</translation>
    </message>
    <message id="344">
        <source>Syllable %d ticks off the melody's nearest note</source>
        <translation>Syllable %d ticks off the melody's nearest note</translation>
    </message>
    <message id="345">
        <source>Melody note without a syllable</source>
        <translation>Melody note without a syllable</translation>
    </message>
    <message id="346">
        <source>Second syllable on one note</source>
        <translation>Second syllable on one note</translation>
    </message>
    <message id="347">
        <source>Syllables %d ms apart: too close to read</source>
        <translation>Syllables %d ms apart: too close to read</translation>
    </message>
    <message id="348">
        <source>Empty syllable</source>
        <translation>Empty syllable</translation>
    </message>
    <message id="349">
        <source>A character the song's text cannot hold</source>
        <translation>A character the song's text cannot hold</translation>
    </message>
    <message id="350">
        <source>Line of %d characters: too long for the lyric view</source>
        <translation>Line of %d characters: too long for the lyric view</translation>
    </message>
    <message id="351">
        <source>Line shown %d ms before it is sung: too late to read</source>
        <translation>Line shown %d ms before it is sung: too late to read</translation>
    </message>
    <message id="352">
        <source>%d melody notes outside the singable range (farthest %s)</source>
        <translation>%d melody notes outside the singable range (farthest %s)</translation>
    </message>
    <message id="353">
        <source>Melody from %s to %s: %d semitones, too wide to sing</source>
        <translation>Melody from %s to %s: %d semitones, too wide to sing</translation>
    </message>
    <message id="354">
        <source>Lyrics, but the melody has no notes</source>
        <translation>Lyrics, but the melody has no notes</translation>
    </message>
    <message id="355">
        <source>The song has no title (no @T tag, no sequence name)</source>
        <translation>The song has no title (no @T tag, no sequence name)</translation>
    </message>
    <message id="356">
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message id="357">
        <source>Fix all of this kind</source>
        <translation>Fix all of this kind</translation>
    </message>
    <message id="358">
        <source>Melody: channel %d (as chosen)</source>
        <translation>Melody: channel %d (as chosen)</translation>
    </message>
    <message id="359">
        <source>Melody: channel %d (most syllables on its notes)</source>
        <translation>Melody: channel %d (most syllables on its notes)</translation>
    </message>
    <message id="360">
        <source>No melody channel</source>
        <translation>No melody channel</translation>
    </message>
    <message id="361">
        <source>%d errors, %d warnings, %d notes</source>
        <translation>%d errors, %d warnings, %d notes</translation>
    </message>
    <message id="362">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="363">
        <source>Severity</source>
        <translation>Severity</translation>
    </message>
    <message id="364">
        <source>Finding</source>
        <translation>Finding</translation>
    </message>
    <message id="365">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="366">
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message id="367">
        <source>move to %s</source>
        <translation>move to %s</translation>
    </message>
    <message id="368">
        <source>remove</source>
        <translation>remove</translation>
    </message>
    <message id="369">
        <source>Thresholds</source>
        <translation>Thresholds</translation>
    </message>
    <message id="370">
        <source>On the note within 1/n</source>
        <translation>On the note within 1/n</translation>
    </message>
    <message id="371">
        <source>Move at most 1/n</source>
        <translation>Move at most 1/n</translation>
    </message>
    <message id="372">
        <source>Shortest gap (ms)</source>
        <translation>Shortest gap (ms)</translation>
    </message>
    <message id="373">
        <source>Longest line (characters)</source>
        <translation>Longest line (characters)</translation>
    </message>
    <message id="374">
        <source>Reading time (ms)</source>
        <translation>Reading time (ms)</translation>
    </message>
    <message id="375">
        <source>Lowest key</source>
        <translation>Lowest key</translation>
    </message>
    <message id="376">
        <source>Highest key</source>
        <translation>Highest key</translation>
    </message>
    <message id="377">
        <source>Widest melody (semitones)</source>
        <translation>Widest melody (semitones)</translation>
    </message>
    <message id="378">
        <source>Melody channel</source>
        <translation>Melody channel</translation>
    </message>
    <message id="379">
        <source>automatic</source>
        <translation>automatic</translation>
    </message>
    <message id="380">
        <source>Check the lyrics against the melody (F9)</source>
        <translation>Check the lyrics against the melody (F9)</translation>
    </message>
    <message id="381">
        <source>Nothing to fix</source>
        <translation>Nothing to fix</translation>
    </message>
    <message id="400">
        <source>Voice editor, channel: </source>
        <translation>Voice editor, channel: </translation>
    </message>
    <message id="401">
        <source>Voice selection</source>
        <translation>Voice selection</translation>
    </message>
    <message id="403">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="410">
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message id="412">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="413">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="414">
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message id="420">
        <source>Voice selection, channel: </source>
        <translation>Voice selection, channel: </translation>
    </message>
    <message id="421">
        <source>Voice type</source>
        <translation>Voice type</translation>
    </message>
    <message id="422">
        <source>[PG] GM family</source>
        <translation>[PG] GM family</translation>
    </message>
    <message id="423">
        <source>[MSB,LSB] Variations</source>
        <translation>[MSB,LSB] Variations</translation>
    </message>
    <message id="425">
        <source>Drum banks</source>
        <translation>Drum banks</translation>
    </message>
    <message id="426">
        <source>Drum sets</source>
        <translation>Drum sets</translation>
    </message>
    <message id="430">
        <source>Mixing console</source>
        <translation>Mixing console</translation>
    </message>
    <message id="431">
        <source>Was changed, you want to save?</source>
        <translation>Was changed, you want to save?</translation>
    </message>
    <message id="434">
        <source>mixing console - performed successfully</source>
        <translation>mixing console - performed successfully</translation>
    </message>
    <message id="437">
        <source>mixing console - performed, but not written: %s</source>
        <translation>mixing console - performed, but not written: %s</translation>
    </message>
    <message id="440">
        <source>Velocity/Pitch editor, channel: </source>
        <translation>Velocity/Pitch editor, channel: </translation>
    </message>
    <message id="441">
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message id="442">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="443">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="444">
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message id="445">
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message id="446">
        <source>Velocity/Pitch</source>
        <translation>Velocity/Pitch</translation>
    </message>
    <message id="447">
        <source>Enable details</source>
        <translation>Enable details</translation>
    </message>
    <message id="470">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="471">
        <source>Reverb</source>
        <translation>Reverb</translation>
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
        <translation>&lt; max Velo</translation>
    </message>
    <message id="475">
        <source>&lt; ave Velo</source>
        <translation>&lt; ave Velo</translation>
    </message>
    <message id="476">
        <source>&lt; min Velo</source>
        <translation>&lt; min Velo</translation>
    </message>
    <message id="477">
        <source>&lt; high Note</source>
        <translation>&lt; high Note</translation>
    </message>
    <message id="478">
        <source>&lt; low Note</source>
        <translation>&lt; low Note</translation>
    </message>
    <message id="500">
        <source>Vocal Harmony Creator</source>
        <translation>Vocal Harmony Creator</translation>
    </message>
    <message id="501">
        <source>Vocoder</source>
        <translation>Vocoder</translation>
    </message>
    <message id="502">
        <source>Do not make legato if pause between notes is higher than:</source>
        <translation>Do not make legato if pause between notes is higher than:</translation>
    </message>
    <message id="503">
        <source>Extend duration of note to the nearest value for the notes without legato</source>
        <translation>Extend duration of note to the nearest value for the notes without legato</translation>
    </message>
    <message id="504">
        <source>Gluing</source>
        <translation>Gluing</translation>
    </message>
    <message id="505">
        <source>Connect adjacent notes to one note</source>
        <translation>Connect adjacent notes to one note</translation>
    </message>
    <message id="506">
        <source>Controllers</source>
        <translation>Controllers</translation>
    </message>
    <message id="507">
        <source>Remove controllers of modulate from the channel</source>
        <translation>Remove controllers of modulate from the channel</translation>
    </message>
    <message id="508">
        <source>present</source>
        <translation>present</translation>
    </message>
    <message id="509">
        <source>absence</source>
        <translation>absence</translation>
    </message>
    <message id="510">
        <source>Chordal</source>
        <translation>Chordal</translation>
    </message>
    <message id="511">
        <source>Amount of detected chords:</source>
        <translation>Amount of detected chords:</translation>
    </message>
    <message id="512">
        <source>Compilation of chords by notes</source>
        <translation>Compilation of chords by notes</translation>
    </message>
    <message id="513">
        <source>Compile of chords was done, you can make further editing in the Multieditor</source>
        <translation>Compile of chords was done, you can make further editing in the Multieditor</translation>
    </message>
    <message id="550">
        <source>Change of octave, channel: </source>
        <translation>Change of octave, channel: </translation>
    </message>
    <message id="551">
        <source>from:</source>
        <translation>from:</translation>
    </message>
    <message id="552">
        <source>thru:</source>
        <translation>thru:</translation>
    </message>
    <message id="553">
        <source>Rule/Exception</source>
        <translation>Rule/Exception</translation>
    </message>
    <message id="554">
        <source>Change octave only for notes</source>
        <translation>Change octave only for notes</translation>
    </message>
    <message id="555">
        <source>Change octave for all notes except the</source>
        <translation>Change octave for all notes except the</translation>
    </message>
    <message id="556">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="558">
        <source>Selector</source>
        <translation>Selector</translation>
    </message>
    <message id="559">
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message id="560">
        <source>Multieditor</source>
        <translation>Multieditor</translation>
    </message>
    <message id="561">
        <source>notes amount:</source>
        <translation>notes amount:</translation>
    </message>
    <message id="562">
        <source>Transpose</source>
        <translation>Transpose</translation>
    </message>
    <message id="563">
        <source>Gate Time</source>
        <translation>Gate Time</translation>
    </message>
    <message id="564">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="565">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="566">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="567">
        <source>Copy range</source>
        <translation>Copy range</translation>
    </message>
    <message id="568">
        <source>Cut range</source>
        <translation>Cut range</translation>
    </message>
    <message id="569">
        <source>Quantize</source>
        <translation>Quantize</translation>
    </message>
    <message id="570">
        <source> - insert</source>
        <translation> - insert</translation>
    </message>
    <message id="571">
        <source> - edit</source>
        <translation> - edit</translation>
    </message>
    <message id="572">
        <source>Use the right mouse button to insert voice event.</source>
        <translation>Use the right mouse button to insert voice event.</translation>
    </message>
    <message id="573">
        <source>Part of song from %s to %s bar will be cut, to continue?</source>
        <translation>Part of song from %s to %s bar will be cut, to continue?</translation>
    </message>
    <message id="574">
        <source>Target bar is %s, to continue?</source>
        <translation>Target bar is %s, to continue?</translation>
    </message>
    <message id="576">
        <source>Part of song from %s to %s bar will be pasted to the target bar %s, to continue?</source>
        <translation>Part of song from %s to %s bar will be pasted to the target bar %s, to continue?</translation>
    </message>
    <message id="580">
        <source>Note editor</source>
        <translation>Note editor</translation>
    </message>
    <message id="581">
        <source>action includes all channels</source>
        <translation>action includes all channels</translation>
    </message>
    <message id="582">
        <source>action includes only this channel</source>
        <translation>action includes only this channel</translation>
    </message>
    <message id="583">
        <source>action includes this channel and optional other</source>
        <translation>action includes this channel and optional other</translation>
    </message>
    <message id="585">
        <source>Do you insert text?</source>
        <translation>Do you insert text?</translation>
    </message>
    <message id="586">
        <source>More syllables than the space.</source>
        <translation>More syllables than the space.</translation>
    </message>
    <message id="587">
        <source>No data to copy.</source>
        <translation>No data to copy.</translation>
    </message>
    <message id="588">
        <source>No data to shift.</source>
        <translation>No data to shift.</translation>
    </message>
    <message id="589">
        <source>Shift by %d units, to continue?</source>
        <translation>Shift by %d units, to continue?</translation>
    </message>
    <message id="590">
        <source>Pitch Bend editor</source>
        <translation>Pitch Bend editor</translation>
    </message>
    <message id="591">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="593">
        <source>Lyric formatting</source>
        <translation>Lyric formatting</translation>
    </message>
    <message id="594">
        <source>adjustment 'Carriage Return'</source>
        <translation>adjustment 'Carriage Return'</translation>
    </message>
    <message id="595">
        <source>adjustment CR + lowercase</source>
        <translation>adjustment CR + lowercase</translation>
    </message>
    <message id="596">
        <source>adjustment CR + uppercase</source>
        <translation>adjustment CR + uppercase</translation>
    </message>
    <message id="597">
        <source>tools of text</source>
        <translation>tools of text</translation>
    </message>
    <message id="599">
        <source>Take it</source>
        <translation>Take it</translation>
    </message>
    <message id="600">
        <source>Data enter</source>
        <translation>Data enter</translation>
    </message>
    <message id="601">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="602">
        <source>Gate Time</source>
        <translation>Gate Time</translation>
    </message>
    <message id="603">
        <source>Transpose</source>
        <translation>Transpose</translation>
    </message>
    <message id="604">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="605">
        <source>Target bar</source>
        <translation>Target bar</translation>
    </message>
    <message id="606">
        <source>Target channel</source>
        <translation>Target channel</translation>
    </message>
    <message id="607">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="608">
        <source>Join controllers</source>
        <translation>Join controllers</translation>
    </message>
    <message id="609">
        <source>Pitch note from/thru</source>
        <translation>Pitch note from/thru</translation>
    </message>
    <message id="610">
        <source>Gate Time note from/thru</source>
        <translation>Gate Time note from/thru</translation>
    </message>
    <message id="611">
        <source>Gate Time value </source>
        <translation>Gate Time value </translation>
    </message>
    <message id="612">
        <source>Absolutely</source>
        <translation>Absolutely</translation>
    </message>
    <message id="613">
        <source>Transposition value</source>
        <translation>Transposition value</translation>
    </message>
    <message id="614">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="615">
        <source>CC details</source>
        <translation>CC details</translation>
    </message>
    <message id="620">
        <source>Text editor</source>
        <translation>Text editor</translation>
    </message>
    <message id="621">
        <source>Event type</source>
        <translation>Event type</translation>
    </message>
    <message id="623">
        <source>Open text</source>
        <translation>Open text</translation>
    </message>
    <message id="624">
        <source>Save text</source>
        <translation>Save text</translation>
    </message>
    <message id="626">
        <source>Copy text</source>
        <translation>Copy text</translation>
    </message>
    <message id="627">
        <source>Shift text</source>
        <translation>Shift text</translation>
    </message>
    <message id="630">
        <source>Karaoke editor</source>
        <translation>Karaoke editor</translation>
    </message>
    <message id="631">
        <source>Quick insert</source>
        <translation>Quick insert</translation>
    </message>
    <message id="632">
        <source>From bar</source>
        <translation>From bar</translation>
    </message>
    <message id="633">
        <source>To bar</source>
        <translation>To bar</translation>
    </message>
    <message id="634">
        <source>Syllables</source>
        <translation>Syllables</translation>
    </message>
    <message id="635">
        <source>Divide</source>
        <translation>Divide</translation>
    </message>
    <message id="636">
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message id="637">
        <source>auto delete</source>
        <translation>auto delete</translation>
    </message>
    <message id="638">
        <source>auto syllable</source>
        <translation>auto syllable</translation>
    </message>
    <message id="639">
        <source>Delete text</source>
        <translation>Delete text</translation>
    </message>
    <message id="640">
        <source>Channels manager</source>
        <translation>Channels manager</translation>
    </message>
    <message id="641">
        <source>Options Merge Of Channels - what to combine?</source>
        <translation>Options Merge Of Channels - what to combine?</translation>
    </message>
    <message id="643">
        <source>during transposed an errors occurred, before saving, please listen the song!</source>
        <translation>during transposed an errors occurred, before saving, please listen the song!</translation>
    </message>
    <message id="644">
        <source>there are notes on the edge of scale, that will be not transposed, to continue?</source>
        <translation>there are notes on the edge of scale, that will be not transposed, to continue?</translation>
    </message>
    <message id="645">
        <source>&lt; semitones</source>
        <translation>&lt; semitones</translation>
    </message>
    <message id="646">
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message id="650">
        <source>Drum splitter</source>
        <translation>Drum splitter</translation>
    </message>
    <message id="651">
        <source>Note splitter</source>
        <translation>Note splitter</translation>
    </message>
    <message id="652">
        <source>Drum Kit, channel no. %d</source>
        <translation>Drum Kit, channel no. %d</translation>
    </message>
    <message id="653">
        <source>Notes, channel no. %d</source>
        <translation>Notes, channel no. %d</translation>
    </message>
    <message id="654">
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message id="655">
        <source>Free midi channels</source>
        <translation>Free midi channels</translation>
    </message>
    <message id="656">
        <source>Number of occurrences</source>
        <translation>Number of occurrences</translation>
    </message>
    <message id="657">
        <source>&lt; high note</source>
        <translation>&lt; high note</translation>
    </message>
    <message id="658">
        <source>&lt; low note</source>
        <translation>&lt; low note</translation>
    </message>
    <message id="659">
        <source>&lt; black keys</source>
        <translation>&lt; black keys</translation>
    </message>
    <message id="660">
        <source>Instrument - setup</source>
        <translation>Instrument - setup</translation>
    </message>
    <message id="661">
        <source>Your instrument</source>
        <translation>Your instrument</translation>
    </message>
    <message id="662">
        <source>Voice map:</source>
        <translation>Voice map:</translation>
    </message>
    <message id="663">
        <source>MIDI device</source>
        <translation>MIDI device</translation>
    </message>
    <message id="664">
        <source>Output port:</source>
        <translation>Output port:</translation>
    </message>
    <message id="665">
        <source>Playback control</source>
        <translation>Playback control</translation>
    </message>
    <message id="666">
        <source>Number of loop bars:</source>
        <translation>Number of loop bars:</translation>
    </message>
    <message id="667">
        <source>Mute pause</source>
        <translation>Mute pause</translation>
    </message>
    <message id="668">
        <source>To load the new settings, please restart Solfex.</source>
        <translation>To load the new settings, please restart Solfex.</translation>
    </message>
    <message id="669">
        <source>The chosen file is not of the instrument definition file for Solfex.</source>
        <translation>The chosen file is not of the instrument definition file for Solfex.</translation>
    </message>
    <message id="680">
        <source>Controller editor</source>
        <translation>Controller editor</translation>
    </message>
    <message id="681">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="690">
        <source>Poly After Touch editor</source>
        <translation>Poly After Touch editor</translation>
    </message>
    <message id="700">
        <source>Program Change editor</source>
        <translation>Program Change editor</translation>
    </message>
    <message id="705">
        <source>Modify song tempo</source>
        <translation>Modify song tempo</translation>
    </message>
    <message id="706">
        <source>faster</source>
        <translation>faster</translation>
    </message>
    <message id="707">
        <source>slower</source>
        <translation>slower</translation>
    </message>
    <message id="710">
        <source>Chanel After Touch editor</source>
        <translation>Chanel After Touch editor</translation>
    </message>
    <message id="715">
        <source>Offset editor (+, -)</source>
        <translation>Offset editor (+, -)</translation>
    </message>
    <message id="720">
        <source>System Exclusive editor</source>
        <translation>System Exclusive editor</translation>
    </message>
    <message id="721">
        <source>&quot;%s&quot; is not a hexadecimal digit: type 0-9, A-F and blanks.</source>
        <translation>&quot;%s&quot; is not a hexadecimal digit: type 0-9, A-F and blanks.</translation>
    </message>
    <message id="722">
        <source>Not hexadecimal, left out of the message: %s</source>
        <translation>Not hexadecimal, left out of the message: %s</translation>
    </message>
    <message id="723">
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message id="724">
        <source>Incomplete Roland message: it needs device ID, model ID, command, three address bytes, data and the checksum.</source>
        <translation>Incomplete Roland message: it needs device ID, model ID, command, three address bytes, data and the checksum.</translation>
    </message>
    <message id="725">
        <source>DrumSet</source>
        <translation>DrumSet</translation>
    </message>
    <message id="726">
        <source>The SysEx definition file does not describe this Roland message.</source>
        <translation>The SysEx definition file does not describe this Roland message.</translation>
    </message>
    <message id="727">
        <source>Apply the message as it is?</source>
        <translation>Apply the message as it is?</translation>
    </message>
    <message id="730">
        <source>Meta Events editor</source>
        <translation>Meta Events editor</translation>
    </message>
    <message id="731">
        <source>Key Signature</source>
        <translation>Key Signature</translation>
    </message>
    <message id="732">
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message id="733">
        <source>Time Signature</source>
        <translation>Time Signature</translation>
    </message>
    <message id="740">
        <source>Insert event</source>
        <translation>Insert event</translation>
    </message>
    <message id="741">
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message id="742">
        <source>Text event</source>
        <translation>Text event</translation>
    </message>
    <message id="750">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="760">
        <source>Validation SMF %s - setup</source>
        <translation>Validation SMF %s - setup</translation>
    </message>
    <message id="762">
        <source>Important initial controllers</source>
        <translation>Important initial controllers</translation>
    </message>
    <message id="763">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="764">
        <source>For midi files (SMF)</source>
        <translation>For midi files (SMF)</translation>
    </message>
    <message id="765">
        <source>Remove unnecessary notes</source>
        <translation>Remove unnecessary notes</translation>
    </message>
    <message id="766">
        <source>Remove unnecessary controllers</source>
        <translation>Remove unnecessary controllers</translation>
    </message>
    <message id="767">
        <source>Change NRPN to CC</source>
        <translation>Change NRPN to CC</translation>
    </message>
    <message id="768">
        <source>NRPN  change to Exclusive</source>
        <translation>NRPN  change to Exclusive</translation>
    </message>
    <message id="769">
        <source>Change Exclusive to CC/PC</source>
        <translation>Change Exclusive to CC/PC</translation>
    </message>
    <message id="770">
        <source>Change CC7 to CC11 (recommend)</source>
        <translation>Change CC7 to CC11 (recommend)</translation>
    </message>
    <message id="771">
        <source>Remove duplicate controllers</source>
        <translation>Remove duplicate controllers</translation>
    </message>
    <message id="772">
        <source>Arrangement of initial controllers</source>
        <translation>Arrangement of initial controllers</translation>
    </message>
    <message id="774">
        <source>Remove duplicate notes</source>
        <translation>Remove duplicate notes</translation>
    </message>
    <message id="775">
        <source>Gate Time correct</source>
        <translation>Gate Time correct</translation>
    </message>
    <message id="776">
        <source>SysEx other companies</source>
        <translation>SysEx other companies</translation>
    </message>
    <message id="777">
        <source>Change other banks to GM banks</source>
        <translation>Change other banks to GM banks</translation>
    </message>
    <message id="780">
        <source>Super Revoice - setup</source>
        <translation>Super Revoice - setup</translation>
    </message>
    <message id="781">
        <source>Level </source>
        <translation>Level </translation>
    </message>
    <message id="783">
        <source>Drums channel</source>
        <translation>Drums channel</translation>
    </message>
    <message id="784">
        <source>Bass channel</source>
        <translation>Bass channel</translation>
    </message>
    <message id="785">
        <source>absolutely</source>
        <translation>absolutely</translation>
    </message>
    <message id="786">
        <source>Only Super Revoice</source>
        <translation>Only Super Revoice</translation>
    </message>
    <message id="787">
        <source>Validation GS and Super Revoice</source>
        <translation>Validation GS and Super Revoice</translation>
    </message>
    <message id="788">
        <source>The Super Revoice settings cannot be saved to %s (the folder is read-only or the disk is full). The file stays as it was and the change is undone.</source>
        <translation>The Super Revoice settings cannot be saved to %s (the folder is read-only or the disk is full). The file stays as it was and the change is undone.</translation>
    </message>
    <message id="789">
        <source>changed voice %d-%d-%d to %d-%d-%d on channel No. %d</source>
        <translation>changed voice %d-%d-%d to %d-%d-%d on channel No. %d</translation>
    </message>
    <message id="880">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="881">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="882">
        <source>Undo %s</source>
        <translation>Undo %s</translation>
    </message>
    <message id="883">
        <source>Redo %s</source>
        <translation>Redo %s</translation>
    </message>
    <message id="884">
        <source>Change values</source>
        <translation>Change values</translation>
    </message>
    <message id="885">
        <source>Insert events</source>
        <translation>Insert events</translation>
    </message>
    <message id="886">
        <source>Delete events</source>
        <translation>Delete events</translation>
    </message>
    <message id="887">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="888">
        <source>On notes</source>
        <translation>On notes</translation>
    </message>
    <message id="889">
        <source>Insert the syllables one per note of the channel chosen for the timeline, within the range</source>
        <translation>Insert the syllables one per note of the channel chosen for the timeline, within the range</translation>
    </message>
    <message id="890">
        <source>%d syllables have no note left in the range, from &quot;%s&quot; on; they were not inserted.</source>
        <translation>%d syllables have no note left in the range, from &quot;%s&quot; on; they were not inserted.</translation>
    </message>
    <message id="891">
        <source>%d notes in the range have no syllable left.</source>
        <translation>%d notes in the range have no syllable left.</translation>
    </message>
    <message id="892">
        <source>The channel has no notes in the range.</source>
        <translation>The channel has no notes in the range.</translation>
    </message>
    <message id="893">
        <source>Export lyrics (LRC)...</source>
        <translation>Export lyrics (LRC)...</translation>
    </message>
    <message id="894">
        <source>The song has no lyrics.</source>
        <translation>The song has no lyrics.</translation>
    </message>
    <message id="895">
        <source>The range already has %d syllables. Replace them with the new ones (Yes), add the new ones to them (No), or cancel?</source>
        <translation>The range already has %d syllables. Replace them with the new ones (Yes), add the new ones to them (No), or cancel?</translation>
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
    <message id="940">
        <source>Insert note</source>
        <translation>Insert note</translation>
    </message>
    <message id="941">
        <source>Delete note</source>
        <translation>Delete note</translation>
    </message>
    <message id="942">
        <source>Move note</source>
        <translation>Move note</translation>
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
        <translation>Voice</translation>
    </message>
    <message id="946">
        <source>Channel mode</source>
        <translation>Channel mode</translation>
    </message>
    <message id="947">
        <source>Rescale</source>
        <translation>Rescale</translation>
    </message>
    <message id="948">
        <source>Velocities</source>
        <translation>Velocities</translation>
    </message>
    <message id="949">
        <source>%s edit</source>
        <translation>%s edit</translation>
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
    <message id="959">
        <source>validation SMF was done</source>
        <translation>validation SMF was done</translation>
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
    <message id="965">
        <source>If you want to remove duplicate notes, please stop playing.</source>
        <translation>If you want to remove duplicate notes, please stop playing.</translation>
    </message>
    <message id="966">
        <source>If you want to make GateTime correction, please stop playing.</source>
        <translation>If you want to make GateTime correction, please stop playing.</translation>
    </message>
    <message id="967">
        <source>You can not delete Note Off event.</source>
        <translation>You can not delete Note Off event.</translation>
    </message>
    <message id="968">
        <source>If you want to delete midi event, please stop playing.</source>
        <translation>If you want to delete midi event, please stop playing.</translation>
    </message>
    <message id="969">
        <source>If you want to insert midi event, please stop playing.</source>
        <translation>If you want to insert midi event, please stop playing.</translation>
    </message>
    <message id="971">
        <source>If you want to make 'Validation SMF', please stop playing.</source>
        <translation>If you want to make 'Validation SMF', please stop playing.</translation>
    </message>
    <message id="972">
        <source>-----begin-----validation</source>
        <translation>-----begin-----validation</translation>
    </message>
    <message id="973">
        <source>No sound: the song will play silently. Choose a MIDI output or a soundfont in the playback setup.</source>
        <translation>No sound: the song will play silently. Choose a MIDI output or a soundfont in the playback setup.</translation>
    </message>
    <message id="976">
        <source>Style files of Yamaha %sMidi and karaoke files (SMF) %s</source>
        <translation>Style files of Yamaha %sMidi and karaoke files (SMF) %s</translation>
    </message>
    <message id="984">
        <source>If you want make Super Revoice, please stop playing.</source>
        <translation>If you want make Super Revoice, please stop playing.</translation>
    </message>
    <message id="986">
        <source>Some tracks of this file could not be read whole. Saving over it loses what could not be read. Save anyway?</source>
        <translation>Some tracks of this file could not be read whole. Saving over it loses what could not be read. Save anyway?</translation>
    </message>
    <message id="987">
        <source>The file %s was not opened:</source>
        <translation>The file %s was not opened:</translation>
    </message>
    <message id="988">
        <source>The manual could not be opened. It is here: %s</source>
        <translation>The manual could not be opened. It is here: %s</translation>
    </message>
    <message id="990">
        <source>error in the dictionary slownik.ini: [%s] %s=%s is not a hexadecimal value, the step was stopped</source>
        <translation>error in the dictionary slownik.ini: [%s] %s=%s is not a hexadecimal value, the step was stopped</translation>
    </message>
    <message id="991">
        <source>The character &quot;%s&quot; cannot be written in the song's text (code page 1250). Nothing was inserted.</source>
        <translation>The character &quot;%s&quot; cannot be written in the song's text (code page 1250). Nothing was inserted.</translation>
    </message>
    <message id="992">
        <source>These lines were not divided into syllables, the result would be too long:
%s</source>
        <translation>These lines were not divided into syllables, the result would be too long:
%s</translation>
    </message>
    <message id="993">
        <source>The file %s cannot be read.</source>
        <translation>The file %s cannot be read.</translation>
    </message>
    <message id="994">
        <source>The file %s cannot be written.</source>
        <translation>The file %s cannot be written.</translation>
    </message>
    <message id="995">
        <source>A syllable longer than 255 characters does not fit a lyric event. Nothing was inserted.</source>
        <translation>A syllable longer than 255 characters does not fit a lyric event. Nothing was inserted.</translation>
    </message>
    <message id="1100">
        <source>Singer's view</source>
        <translation>Singer's view</translation>
    </message>
    <message id="1101">
        <source>This song has no lyrics.</source>
        <translation>This song has no lyrics.</translation>
    </message>
    <message id="1102">
        <source>Test from here</source>
        <translation>Test from here</translation>
    </message>
    <message id="1103">
        <source>Plays from a few seconds before the selected syllable with the singer's view shown (Ctrl+T)</source>
        <translation>Plays from a few seconds before the selected syllable with the singer's view shown (Ctrl+T)</translation>
    </message>
    <message id="1104">
        <source>s before</source>
        <translation>s before</translation>
    </message>
    <message id="1105">
        <source>Lines on the screen</source>
        <translation>Lines on the screen</translation>
    </message>
    <message id="1106">
        <source>Colour of sung text...</source>
        <translation>Colour of sung text...</translation>
    </message>
    <message id="1107">
        <source>Colour of text to come...</source>
        <translation>Colour of text to come...</translation>
    </message>
    <message id="1108">
        <source>Background colour...</source>
        <translation>Background colour...</translation>
    </message>
    <message id="1109">
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message id="1110">
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message id="1111">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="1200">
        <source>Line %d: this is not a text file</source>
        <translation>Line %d: this is not a text file</translation>
    </message>
    <message id="1201">
        <source>Line %d: unknown text encoding (%s); save the file as UTF-8</source>
        <translation>Line %d: unknown text encoding (%s); save the file as UTF-8</translation>
    </message>
    <message id="1202">
        <source>The file is too large to be lyrics</source>
        <translation>The file is too large to be lyrics</translation>
    </message>
    <message id="1203">
        <source>Line %d: the time &quot;%s&quot; cannot be read</source>
        <translation>Line %d: the time &quot;%s&quot; cannot be read</translation>
    </message>
    <message id="1204">
        <source>Line %d: the time %s comes before the time of the syllable ahead of it</source>
        <translation>Line %d: the time %s comes before the time of the syllable ahead of it</translation>
    </message>
    <message id="1205">
        <source>Line %d: the time %s is past the end of the song</source>
        <translation>Line %d: the time %s is past the end of the song</translation>
    </message>
    <message id="1206">
        <source>Line %d: %s is missing or not a number</source>
        <translation>Line %d: %s is missing or not a number</translation>
    </message>
    <message id="1207">
        <source>Line %d: &quot;%s&quot; is no note, line break or header</source>
        <translation>Line %d: &quot;%s&quot; is no note, line break or header</translation>
    </message>
    <message id="1208">
        <source>Line %d: duets (a second singer) cannot be imported</source>
        <translation>Line %d: duets (a second singer) cannot be imported</translation>
    </message>
    <message id="1209">
        <source>The file holds no timed lyrics</source>
        <translation>The file holds no timed lyrics</translation>
    </message>
    <message id="1210">
        <source>Line %d: &quot;%s&quot; cannot be written in the song's code page</source>
        <translation>Line %d: &quot;%s&quot; cannot be written in the song's code page</translation>
    </message>
    <message id="1211">
        <source>Import lyrics...</source>
        <translation>Import lyrics...</translation>
    </message>
    <message id="1212">
        <source>Export lyrics...</source>
        <translation>Export lyrics...</translation>
    </message>
    <message id="1213">
        <source>Karaoke convention</source>
        <translation>Karaoke convention</translation>
    </message>
    <message id="1214">
        <source>Soft Karaoke: Text events, &quot;/&quot; new line, &quot;\&quot; new page</source>
        <translation>Soft Karaoke: Text events, &quot;/&quot; new line, &quot;\&quot; new page</translation>
    </message>
    <message id="1215">
        <source>RP-017: Lyric events, CR new line, LF new page</source>
        <translation>RP-017: Lyric events, CR new line, LF new page</translation>
    </message>
    <message id="1216">
        <source>Snap syllables to melody notes</source>
        <translation>Snap syllables to melody notes</translation>
    </message>
    <message id="1217">
        <source>Tolerance (ms)</source>
        <translation>Tolerance (ms)</translation>
    </message>
    <message id="1218">
        <source>The song has lyrics already. Replace them?</source>
        <translation>The song has lyrics already. Replace them?</translation>
    </message>
    <message id="1219">
        <source>%d syllables imported (%d snapped to notes)</source>
        <translation>%d syllables imported (%d snapped to notes)</translation>
    </message>
    <message id="1220">
        <source>Shift timing</source>
        <translation>Shift timing</translation>
    </message>
    <message id="1221">
        <source>Shift from the selected syllable by</source>
        <translation>Shift from the selected syllable by</translation>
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
        <translation>Timed lyrics (*.lrc *.txt)</translation>
    </message>
    <message id="1225">
        <source>Enhanced LRC (*.lrc)</source>
        <translation>Enhanced LRC (*.lrc)</translation>
    </message>
    <message id="1226">
        <source>UltraStar (*.txt)</source>
        <translation>UltraStar (*.txt)</translation>
    </message>
    <message id="1227">
        <source>ASS subtitles (*.ass)</source>
        <translation>ASS subtitles (*.ass)</translation>
    </message>
    <message id="1228">
        <source>%d syllables shifted</source>
        <translation>%d syllables shifted</translation>
    </message>
    <message id="1229">
        <source>%d syllables rewritten</source>
        <translation>%d syllables rewritten</translation>
    </message>
    <message id="1230">
        <source>Import timed lyrics</source>
        <translation>Import timed lyrics</translation>
    </message>
    <message id="1300">
        <source>Export video</source>
        <translation>Export video</translation>
    </message>
    <message id="1301">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="1302">
        <source>Picture size</source>
        <translation>Picture size</translation>
    </message>
    <message id="1303">
        <source>Frames a second</source>
        <translation>Frames a second</translation>
    </message>
    <message id="1304">
        <source>Background colour</source>
        <translation>Background colour</translation>
    </message>
    <message id="1305">
        <source>Background picture</source>
        <translation>Background picture</translation>
    </message>
    <message id="1306">
        <source>Video file</source>
        <translation>Video file</translation>
    </message>
    <message id="1307">
        <source>Choose the video file first.</source>
        <translation>Choose the video file first.</translation>
    </message>
    <message id="1308">
        <source>Time left: %1</source>
        <translation>Time left: %1</translation>
    </message>
    <message id="1309">
        <source>The video %1 was made: %2 frames, %3 s.</source>
        <translation>The video %1 was made: %2 frames, %3 s.</translation>
    </message>
    <message id="1310">
        <source>The video was not made: %1</source>
        <translation>The video was not made: %1</translation>
    </message>
    <message id="1311">
        <source>The song has no lyrics: the video shows its title card.</source>
        <translation>The song has no lyrics: the video shows its title card.</translation>
    </message>
    <message id="1400">
        <source>Input port:</source>
        <translation>Input port:</translation>
    </message>
    <message id="1401">
        <source>none</source>
        <translation>none</translation>
    </message>
    <message id="1402">
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message id="1403">
        <source>Count-in</source>
        <translation>Count-in</translation>
    </message>
    <message id="1404">
        <source>Metronome</source>
        <translation>Metronome</translation>
    </message>
    <message id="1405">
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message id="1406">
        <source>Quantize</source>
        <translation>Quantize</translation>
    </message>
    <message id="1407">
        <source>Thru</source>
        <translation>Thru</translation>
    </message>
    <message id="1408">
        <source>Step input</source>
        <translation>Step input</translation>
    </message>
    <message id="1409">
        <source>Recording from the keyboard</source>
        <translation>Recording from the keyboard</translation>
    </message>
    <message id="1410">
        <source>No MIDI input chosen (Instrument - setup).</source>
        <translation>No MIDI input chosen (Instrument - setup).</translation>
    </message>
    <message id="1411">
        <source>MIDI key:</source>
        <translation>MIDI key:</translation>
    </message>
    <message id="1412">
        <source>any key</source>
        <translation>any key</translation>
    </message>
    <message id="1440">
        <source>Tapping speed:</source>
        <translation>Tapping speed:</translation>
    </message>
    <message id="1441">
        <source>Re-tap from here</source>
        <translation>Re-tap from here</translation>
    </message>
    <message id="1442">
        <source>Pre-roll (s):</source>
        <translation>Pre-roll (s):</translation>
    </message>
    <message id="1443">
        <source>Snap to the melody</source>
        <translation>Snap to the melody</translation>
    </message>
    <message id="1444">
        <source>Tolerance (ms):</source>
        <translation>Tolerance (ms):</translation>
    </message>
    <message id="1445">
        <source>Plays from a little before the selected syllable; each tap gives the next syllable, from there on, its new time (Backspace takes back the last tap)</source>
        <translation>Plays from a little before the selected syllable; each tap gives the next syllable, from there on, its new time (Backspace takes back the last tap)</translation>
    </message>
    <message id="1446">
        <source>The song plays slower while you tap (through the tempo, the sound stays the same); the taps are converted to the song's real time</source>
        <translation>The song plays slower while you tap (through the tempo, the sound stays the same); the taps are converted to the song's real time</translation>
    </message>
    <message id="1447">
        <source>Each tap goes to the nearest note onset of the melody (the karaoke checker's melody channel) when it lies within the tolerance</source>
        <translation>Each tap goes to the nearest note onset of the melody (the karaoke checker's melody channel) when it lies within the tolerance</translation>
    </message>
    <message id="2600">
        <source>Bar from</source>
        <translation>Bar from</translation>
    </message>
    <message id="2601">
        <source>Play from the start</source>
        <translation>Play from the start</translation>
    </message>
    <message id="2602">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="2603">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="2604">
        <source>Channel %1</source>
        <translation>Channel %1</translation>
    </message>
    <message id="2605">
        <source>Grid note</source>
        <translation>Grid note</translation>
    </message>
    <message id="2606">
        <source>Octave up</source>
        <translation>Octave up</translation>
    </message>
    <message id="2607">
        <source>Octave down</source>
        <translation>Octave down</translation>
    </message>
    <message id="2608">
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message id="2609">
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message id="2610">
        <source>Drag: pitch and value</source>
        <translation>Drag: pitch and value</translation>
    </message>
    <message id="2611">
        <source>Drag: time</source>
        <translation>Drag: time</translation>
    </message>
    <message id="2612">
        <source>Note Off</source>
        <translation>Note Off</translation>
    </message>
    <message id="2613">
        <source>Auto keyboard range</source>
        <translation>Auto keyboard range</translation>
    </message>
    <message id="2614">
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message id="2615">
        <source>Velocity</source>
        <translation>Velocity</translation>
    </message>
    <message id="2616">
        <source>Gate time</source>
        <translation>Gate time</translation>
    </message>
    <message id="2617">
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message id="2618">
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message id="2619">
        <source>Drum</source>
        <translation>Drum</translation>
    </message>
    <message id="2620">
        <source>Channel mode</source>
        <translation>Channel mode</translation>
    </message>
    <message id="2621">
        <source>free</source>
        <translation>free</translation>
    </message>
    <message id="2622">
        <source>quarter note</source>
        <translation>quarter note</translation>
    </message>
    <message id="2623">
        <source>8th note</source>
        <translation>8th note</translation>
    </message>
    <message id="2624">
        <source>16th note</source>
        <translation>16th note</translation>
    </message>
    <message id="2625">
        <source>8th triplet</source>
        <translation>8th triplet</translation>
    </message>
    <message id="2626">
        <source>16th triplet</source>
        <translation>16th triplet</translation>
    </message>
    <message id="2627">
        <source>Notes are drawn with the right mouse button or a double click with the left; the left button selects and drags.</source>
        <translation>Notes are drawn with the right mouse button or a double click with the left; the left button selects and drags.</translation>
    </message>
    <message id="2630">
        <source>Upper part: louder; lower part: softer</source>
        <translation>Upper part: louder; lower part: softer</translation>
    </message>
    <message id="2631">
        <source>Check all channels</source>
        <translation>Check all channels</translation>
    </message>
    <message id="2632">
        <source>Invert the checks</source>
        <translation>Invert the checks</translation>
    </message>
    <message id="2633">
        <source>Play all channels</source>
        <translation>Play all channels</translation>
    </message>
    <message id="2634">
        <source>Play the checked channels</source>
        <translation>Play the checked channels</translation>
    </message>
    <message id="2635">
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message id="2636">
        <source>A program change follows the first note</source>
        <translation>A program change follows the first note</translation>
    </message>
    <message id="2637">
        <source>Silent: play</source>
        <translation>Silent: play</translation>
    </message>
    <message id="2638">
        <source>Sounding: mute</source>
        <translation>Sounding: mute</translation>
    </message>
    <message id="2640">
        <source>Transpose up</source>
        <translation>Transpose up</translation>
    </message>
    <message id="2641">
        <source>Transpose down</source>
        <translation>Transpose down</translation>
    </message>
    <message id="2642">
        <source>Transpose</source>
        <translation>Transpose</translation>
    </message>
    <message id="2643">
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message id="2645">
        <source>Double-click: 0</source>
        <translation>Double-click: 0</translation>
    </message>
    <message id="2646">
        <source>Average; double-click: the present range</source>
        <translation>Average; double-click: the present range</translation>
    </message>
    <message id="2647">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="2650">
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message id="2651">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="2652">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="2653">
        <source>Shift the syllables' timing from the selected one on (in ms or ticks)</source>
        <translation>Shift the syllables' timing from the selected one on (in ms or ticks)</translation>
    </message>
    <message id="2654">
        <source>From the syllable:</source>
        <translation>From the syllable:</translation>
    </message>
    <message id="2655">
        <source>Standard MIDI File editor for karaoke songs on Roland GS modules.</source>
        <translation>Standard MIDI File editor for karaoke songs on Roland GS modules.</translation>
    </message>
    <message id="2656">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="2657">
        <source>The new language applies from the next start: close Solfex GS and start it again.</source>
        <translation>The new language applies from the next start: close Solfex GS and start it again.</translation>
    </message>
    <message id="2658">
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message id="2659">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="2660">
        <source>The built-in synthesizer has no soundfont: install the package fluid-soundfont-gm or choose a soundfont in the playback setup.</source>
        <translation>The built-in synthesizer has no soundfont: install the package fluid-soundfont-gm or choose a soundfont in the playback setup.</translation>
    </message>
    <message id="2661">
        <source>The soundfont %1 could not be read.</source>
        <translation>The soundfont %1 could not be read.</translation>
    </message>
    <message id="2662">
        <source>The built-in synthesizer found no working sound output (audio driver).</source>
        <translation>The built-in synthesizer found no working sound output (audio driver).</translation>
    </message>
    <message id="2663">
        <source>The built-in synthesizer could not start.</source>
        <translation>The built-in synthesizer could not start.</translation>
    </message>
    <message id="2664">
        <source>Unknown audio driver: %1</source>
        <translation>Unknown audio driver: %1</translation>
    </message>
    <message id="2665">
        <source>The MIDI port %1 could not be opened.</source>
        <translation>The MIDI port %1 could not be opened.</translation>
    </message>
    <message id="2666">
        <source>There is no MIDI system (ALSA sequencer) on this computer.</source>
        <translation>There is no MIDI system (ALSA sequencer) on this computer.</translation>
    </message>
    <message id="2667">
        <source>Lyrics file:</source>
        <translation>Lyrics file:</translation>
    </message>
    <message id="2668">
        <source>%d syllables imported (%d snapped to notes); %d syllables the song had were replaced</source>
        <translation>%d syllables imported (%d snapped to notes); %d syllables the song had were replaced</translation>
    </message>
    <message id="2669">
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message id="2670">
        <source>Jump back</source>
        <translation>Jump back</translation>
    </message>
    <message id="2671">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="2672">
        <source>Play the range</source>
        <translation>Play the range</translation>
    </message>
    <message id="2673">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="2674">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="2675">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="2676">
        <source>Slower</source>
        <translation>Slower</translation>
    </message>
    <message id="2677">
        <source>Faster</source>
        <translation>Faster</translation>
    </message>
    <message id="2678">
        <source>Play from the bar</source>
        <translation>Play from the bar</translation>
    </message>
    <message id="2679">
        <source>Play solo</source>
        <translation>Play solo</translation>
    </message>
    <message id="2680">
        <source>Play all</source>
        <translation>Play all</translation>
    </message>
    <message id="2681">
        <source>Play the channel</source>
        <translation>Play the channel</translation>
    </message>
    <message id="2682">
        <source>Bin: drop a channel here to delete it</source>
        <translation>Bin: drop a channel here to delete it</translation>
    </message>
    <message id="2683">
        <source>Fix: move syllable</source>
        <translation>Fix: move syllable</translation>
    </message>
    <message id="2684">
        <source>Fix: remove empty syllable</source>
        <translation>Fix: remove empty syllable</translation>
    </message>
    <message id="2685">
        <source>Fix all: move syllables</source>
        <translation>Fix all: move syllables</translation>
    </message>
    <message id="2686">
        <source>Fix all: remove empty syllables</source>
        <translation>Fix all: remove empty syllables</translation>
    </message>
    <message id="2687">
        <source>Drums</source>
        <translation>Drums</translation>
    </message>
    <message id="2688">
        <source>Play / pause</source>
        <translation>Play / pause</translation>
    </message>
    <message id="2689">
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message id="2701">
        <source>Invert</source>
        <translation>Invert</translation>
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
        <translation>Poly After:</translation>
    </message>
    <message id="2705">
        <source>Chan After:</source>
        <translation>Chan After:</translation>
    </message>
    <message id="2706">
        <source>CC mod:</source>
        <translation>CC mod:</translation>
    </message>
    <message id="2707">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="2708">
        <source>Chord Name</source>
        <translation>Chord Name</translation>
    </message>
    <message id="2709">
        <source>Chords by notes</source>
        <translation>Chords by notes</translation>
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
        <translation>Double-click: back</translation>
    </message>
    <message id="2714">
        <source>Def</source>
        <translation>Def</translation>
    </message>
    <message id="2715">
        <source>Double-click: as the song has it</source>
        <translation>Double-click: as the song has it</translation>
    </message>
    <message id="2716">
        <source>Drum Mode</source>
        <translation>Drum Mode</translation>
    </message>
    <message id="2717">
        <source>Voice Mode</source>
        <translation>Voice Mode</translation>
    </message>
    <message id="2718">
        <source>Next line</source>
        <translation>Next line</translation>
    </message>
    <message id="2719">
        <source>Reverb / chorus</source>
        <translation>Reverb / chorus</translation>
    </message>
    <message id="2720">
        <source>Reverb</source>
        <translation>Reverb</translation>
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
        <translation>Import</translation>
    </message>
    <message id="2724">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="2725">
        <source>SysEx hex</source>
        <translation>SysEx hex</translation>
    </message>
    <message id="2726">
        <source>Scale/octave</source>
        <translation>Scale/octave</translation>
    </message>
    <message id="2727">
        <source>Global reverb</source>
        <translation>Global reverb</translation>
    </message>
    <message id="2728">
        <source>Global chorus</source>
        <translation>Global chorus</translation>
    </message>
    <message id="2729">
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message id="2730">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="2731">
        <source>Value - cents</source>
        <translation>Value - cents</translation>
    </message>
    <message id="2732">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="2733">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="2734">
        <source>Master volume</source>
        <translation>Master volume</translation>
    </message>
    <message id="2735">
        <source>Master fine tune</source>
        <translation>Master fine tune</translation>
    </message>
    <message id="2736">
        <source>Master coarse tune</source>
        <translation>Master coarse tune</translation>
    </message>
    <message id="2737">
        <source>Rev</source>
        <translation>Rev</translation>
    </message>
    <message id="2738">
        <source>thru</source>
        <translation>thru</translation>
    </message>
    <message id="2739">
        <source>max</source>
        <translation>max</translation>
    </message>
    <message id="2740">
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message id="2741">
        <source>Drum 1</source>
        <translation>Drum 1</translation>
    </message>
    <message id="2742">
        <source>Drum 2</source>
        <translation>Drum 2</translation>
    </message>
    <message id="2743">
        <source>Maj</source>
        <translation>Maj</translation>
    </message>
    <message id="2744">
        <source>min</source>
        <translation>min</translation>
    </message>
    <message id="2750">
        <source>32nd note</source>
        <translation>32nd note</translation>
    </message>
    <message id="2751">
        <source>64th note</source>
        <translation>64th note</translation>
    </message>
    <message id="2752">
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message id="2753">
        <source>Breath Controller</source>
        <translation>Breath Controller</translation>
    </message>
    <message id="2754">
        <source>Foot Controller</source>
        <translation>Foot Controller</translation>
    </message>
    <message id="2755">
        <source>Portamento Time</source>
        <translation>Portamento Time</translation>
    </message>
    <message id="2756">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="2757">
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message id="2758">
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message id="2759">
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message id="2760">
        <source>Sustain</source>
        <translation>Sustain</translation>
    </message>
    <message id="2761">
        <source>Portamento On/Off</source>
        <translation>Portamento On/Off</translation>
    </message>
    <message id="2762">
        <source>Sostenuto Pedal</source>
        <translation>Sostenuto Pedal</translation>
    </message>
    <message id="2763">
        <source>Soft Pedal</source>
        <translation>Soft Pedal</translation>
    </message>
    <message id="2764">
        <source>Legato Footswitch</source>
        <translation>Legato Footswitch</translation>
    </message>
    <message id="2765">
        <source>Hold 2</source>
        <translation>Hold 2</translation>
    </message>
    <message id="2766">
        <source>Sound Variation</source>
        <translation>Sound Variation</translation>
    </message>
    <message id="2767">
        <source>Resonance</source>
        <translation>Resonance</translation>
    </message>
    <message id="2768">
        <source>Release Time</source>
        <translation>Release Time</translation>
    </message>
    <message id="2769">
        <source>Attack Time</source>
        <translation>Attack Time</translation>
    </message>
    <message id="2770">
        <source>Brightness (Cutoff)</source>
        <translation>Brightness (Cutoff)</translation>
    </message>
    <message id="2771">
        <source>Decay Time</source>
        <translation>Decay Time</translation>
    </message>
    <message id="2772">
        <source>Vibrato Rate</source>
        <translation>Vibrato Rate</translation>
    </message>
    <message id="2773">
        <source>Vibrato Depth</source>
        <translation>Vibrato Depth</translation>
    </message>
    <message id="2774">
        <source>Vibrato Delay</source>
        <translation>Vibrato Delay</translation>
    </message>
    <message id="2775">
        <source>Sound Controller 10</source>
        <translation>Sound Controller 10</translation>
    </message>
    <message id="2776">
        <source>Portamento Control</source>
        <translation>Portamento Control</translation>
    </message>
    <message id="2777">
        <source>Reverb Level</source>
        <translation>Reverb Level</translation>
    </message>
    <message id="2778">
        <source>Tremolo Depth</source>
        <translation>Tremolo Depth</translation>
    </message>
    <message id="2779">
        <source>Chorus Level</source>
        <translation>Chorus Level</translation>
    </message>
    <message id="2780">
        <source>Variation Level</source>
        <translation>Variation Level</translation>
    </message>
    <message id="2781">
        <source>Phaser Depth</source>
        <translation>Phaser Depth</translation>
    </message>
    <message id="2782">
        <source>Pitch Bend</source>
        <translation>Pitch Bend</translation>
    </message>
    <message id="4500">
        <source>The file's text encoding cannot be told: its words read differently as %s; name the encoding (--encoding)</source>
        <translation>The file's text encoding cannot be told: its words read differently as %s; name the encoding (--encoding)</translation>
    </message>
    <message id="4501">
        <source>The file is UTF-16, which is not read; save it as UTF-8</source>
        <translation>The file is UTF-16, which is not read; save it as UTF-8</translation>
    </message>
    <message id="4502">
        <source>Line %d: an untimed line was skipped: &quot;%s&quot;</source>
        <translation>Line %d: an untimed line was skipped: &quot;%s&quot;</translation>
    </message>
    <message id="4503">
        <source>Line %d: the offset &quot;%s&quot; is no number and was left out</source>
        <translation>Line %d: the offset &quot;%s&quot; is no number and was left out</translation>
    </message>
    <message id="4510">
        <source>Text encoding...</source>
        <translation>Text encoding...</translation>
    </message>
    <message id="4511">
        <source>Convert the words to UTF-8</source>
        <translation>Convert the words to UTF-8</translation>
    </message>
    <message id="4512">
        <source>%1 (detected)</source>
        <translation>%1 (detected)</translation>
    </message>
    <message id="4513">
        <source>%1 (a guess)</source>
        <translation>%1 (a guess)</translation>
    </message>
    <message id="4514">
        <source>%1 (chosen)</source>
        <translation>%1 (chosen)</translation>
    </message>
    <message id="4515">
        <source>Text encoding</source>
        <translation>Text encoding</translation>
    </message>
    <message id="4516">
        <source>How the bytes of the song's words are read; the bytes themselves stay as they are. The first lines in the chosen encoding:</source>
        <translation>How the bytes of the song's words are read; the bytes themselves stay as they are. The first lines in the chosen encoding:</translation>
    </message>
    <message id="4517">
        <source>&quot;%1&quot; cannot be written in %2. Convert the song's words to UTF-8 first?</source>
        <translation>&quot;%1&quot; cannot be written in %2. Convert the song's words to UTF-8 first?</translation>
    </message>
    <message id="4520">
        <source>Convert the words to...</source>
        <translation>Convert the words to...</translation>
    </message>
    <message id="4521">
        <source>Convert the words</source>
        <translation>Convert the words</translation>
    </message>
    <message id="4522">
        <source>The song's words are rewritten in the chosen encoding, as one Edit &gt; Undo step. An encoding that cannot hold all of them names the first character that does not fit.</source>
        <translation>The song's words are rewritten in the chosen encoding, as one Edit &gt; Undo step. An encoding that cannot hold all of them names the first character that does not fit.</translation>
    </message>
    <message id="4523">
        <source>&quot;%1&quot; cannot be written in %2; the words stay as they are.</source>
        <translation>&quot;%1&quot; cannot be written in %2; the words stay as they are.</translation>
    </message>
    <message id="4524">
        <source>%1 (&quot;%2&quot; does not fit)</source>
        <translation>%1 (&quot;%2&quot; does not fit)</translation>
    </message>
    <message id="4525">
        <source>Duet (UltraStar), words of:</source>
        <translation>Duet (UltraStar), words of:</translation>
    </message>
    <message id="4526">
        <source>voice %1 (P%1)</source>
        <translation>voice %1 (P%1)</translation>
    </message>
    <message id="4527">
        <source>Convert the words to %1</source>
        <translation>Convert the words to %1</translation>
    </message>
    <message id="4600">
        <source>Song</source>
        <translation>Song</translation>
    </message>
    <message id="4601">
        <source>Key and tempo</source>
        <translation>Key and tempo</translation>
    </message>
    <message id="4602">
        <source>Key (semitones):</source>
        <translation>Key (semitones):</translation>
    </message>
    <message id="4603">
        <source>Tempo (%):</source>
        <translation>Tempo (%):</translation>
    </message>
    <message id="4604">
        <source>Nothing was changed: a note of channel %1 in bar %2 would leave keys 0-127.</source>
        <translation>Nothing was changed: a note of channel %1 in bar %2 would leave keys 0-127.</translation>
    </message>
    <message id="4605">
        <source>Key %1, tempo %2 %</source>
        <translation>Key %1, tempo %2 %</translation>
    </message>
    <message id="4606">
        <source>Melody:</source>
        <translation>Melody:</translation>
    </message>
    <message id="4607">
        <source>off</source>
        <translation>off</translation>
    </message>
    <message id="4608">
        <source>soft</source>
        <translation>soft</translation>
    </message>
    <message id="4609">
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message id="4610">
        <source>strong</source>
        <translation>strong</translation>
    </message>
    <message id="4611">
        <source>Key:</source>
        <translation>Key:</translation>
    </message>
    <message id="4612">
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message id="4613">
        <source>Pitch bars</source>
        <translation>Pitch bars</translation>
    </message>
    <message id="4620">
        <source>above the lines</source>
        <translation>above the lines</translation>
    </message>
    <message id="4621">
        <source>below the lines</source>
        <translation>below the lines</translation>
    </message>
    <message id="4700">
        <source>Check for module</source>
        <translation>Check for module</translation>
    </message>
    <message id="4701">
        <source>error</source>
        <translation>error</translation>
    </message>
    <message id="4702">
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message id="4703">
        <source>note</source>
        <translation>note</translation>
    </message>
    <message id="4704">
        <source>Still on the wire %1 ms after the next note of its channel is due</source>
        <translation>Still on the wire %1 ms after the next note of its channel is due</translation>
    </message>
    <message id="4705">
        <source>The set-up before this note makes it %1 ms late</source>
        <translation>The set-up before this note makes it %1 ms late</translation>
    </message>
    <message id="4706">
        <source>The next message follows the reset after %1 ms; the module needs 50 ms</source>
        <translation>The next message follows the reset after %1 ms; the module needs 50 ms</translation>
    </message>
    <message id="4707">
        <source>Bank %1/%2 program %3 is not on the %4; it plays the capital tone %5 (bank %6)</source>
        <translation>Bank %1/%2 program %3 is not on the %4; it plays the capital tone %5 (bank %6)</translation>
    </message>
    <message id="4708">
        <source>Drum set %1 is not on the %2; it plays %3 (%4)</source>
        <translation>Drum set %1 is not on the %2; it plays %3 (%4)</translation>
    </message>
    <message id="4709">
        <source>The %1 has no SC-88 system modes: the System Mode Set is ignored</source>
        <translation>The %1 has no SC-88 system modes: the System Mode Set is ignored</translation>
    </message>
    <message id="4710">
        <source>Voices of the SC-88 map after a GS reset alone: send System Mode Set or bank LSB</source>
        <translation>Voices of the SC-88 map after a GS reset alone: send System Mode Set or bank LSB</translation>
    </message>
    <message id="4711">
        <source>fixed: %1 set-up messages spread, %2 voices replaced</source>
        <translation>fixed: %1 set-up messages spread, %2 voices replaced</translation>
    </message>
    <message id="4712">
        <source>one empty bar added in front: the song starts a bar later</source>
        <translation>one empty bar added in front: the song starts a bar later</translation>
    </message>
    <message id="4713">
        <source>after the fixes:</source>
        <translation>after the fixes:</translation>
    </message>
    <message id="4714">
        <source>Model:</source>
        <translation>Model:</translation>
    </message>
    <message id="4715">
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message id="4716">
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message id="4717">
        <source>Nothing to report for the %1</source>
        <translation>Nothing to report for the %1</translation>
    </message>
    <message id="4718">
        <source>Position|Severity|Kind|Channel|Message</source>
        <translation>Position|Severity|Kind|Channel|Message</translation>
    </message>
    <message id="4720">
        <source>Fix all</source>
        <translation>Fix all</translation>
    </message>
    <message id="4721">
        <source>%1 set-up bursts left as they are: no room before their next note</source>
        <translation>%1 set-up bursts left as they are: no room before their next note</translation>
    </message>
    <message id="4722">
        <source>Fix: module finding</source>
        <translation>Fix: module finding</translation>
    </message>
    <message id="4723">
        <source>nothing to fix</source>
        <translation>nothing to fix</translation>
    </message>
    <message id="4801">
        <source>Solfex GS did not end properly while %s had unsaved changes. Bring those changes back?</source>
        <translation>Solfex GS did not end properly while %s had unsaved changes. Bring those changes back?</translation>
    </message>
    <message id="4802">
        <source>Note: the file on disk has changed since then; the restored changes replace it only when you save.</source>
        <translation>Note: the file on disk has changed since then; the restored changes replace it only when you save.</translation>
    </message>
    <message id="4803">
        <source>Restore unsaved changes</source>
        <translation>Restore unsaved changes</translation>
    </message>
    <message id="4804">
        <source>Playback: real-time scheduling (SCHED_FIFO); events leave on time even when the processor is busy.</source>
        <translation>Playback: real-time scheduling (SCHED_FIFO); events leave on time even when the processor is busy.</translation>
    </message>
    <message id="4805">
        <source>Playback: raised priority (the system allows no real-time scheduling); events may leave late when the processor is busy.</source>
        <translation>Playback: raised priority (the system allows no real-time scheduling); events may leave late when the processor is busy.</translation>
    </message>
    <message id="4806">
        <source>Playback: normal priority (the system allows neither real-time scheduling nor a raised priority); events may leave late when the processor is busy.</source>
        <translation>Playback: normal priority (the system allows neither real-time scheduling nor a raised priority); events may leave late when the processor is busy.</translation>
    </message>
    <message id="4900">
        <source>Validation SMF of a folder...</source>
        <translation>Validation SMF of a folder...</translation>
    </message>
    <message id="4901">
        <source>Super Revoice of a folder...</source>
        <translation>Super Revoice of a folder...</translation>
    </message>
    <message id="4902">
        <source>Choose the folder of songs</source>
        <translation>Choose the folder of songs</translation>
    </message>
    <message id="4903">
        <source>Choose the folder for the results</source>
        <translation>Choose the folder for the results</translation>
    </message>
    <message id="4904">
        <source>Song %1 of %2: %3</source>
        <translation>Song %1 of %2: %3</translation>
    </message>
    <message id="4905">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="4906">
        <source>Done: %1 of %2 songs saved in %3.</source>
        <translation>Done: %1 of %2 songs saved in %3.</translation>
    </message>
    <message id="4907">
        <source>Stopped after %1 of %2 songs; the songs done are saved in %3.</source>
        <translation>Stopped after %1 of %2 songs; the songs done are saved in %3.</translation>
    </message>
    <message id="4908">
        <source>These songs could not be worked on:</source>
        <translation>These songs could not be worked on:</translation>
    </message>
    <message id="4909">
        <source>The results must go to another folder than the songs.</source>
        <translation>The results must go to another folder than the songs.</translation>
    </message>
    <message id="4910">
        <source>There are no songs in this folder (.mid, .kar, .sty, .prs, .sst).</source>
        <translation>There are no songs in this folder (.mid, .kar, .sty, .prs, .sst).</translation>
    </message>
    <message id="4911">
        <source>Finishing the songs in hand...</source>
        <translation>Finishing the songs in hand...</translation>
    </message>
    <message id="4912">
        <source>The whole report is saved in %1.</source>
        <translation>The whole report is saved in %1.</translation>
    </message>
</context>
</TS>
