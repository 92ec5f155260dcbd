<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Takes a whole number from 0 to %1, not %2.</source>
        <translation>Erwartet eine ganze Zahl von 0 bis %1, nicht %2.</translation>
    </message>
    <message>
        <source>Takes %1, not %2.</source>
        <translation>Erwartet %1, nicht %2.</translation>
    </message>
    <message>
        <source>Takes %1 or %2, not %3.</source>
        <translation>Erwartet %1 oder %2, nicht %3.</translation>
    </message>
    <message>
        <source>Needs a file name.</source>
        <translation>Erfordert einen Dateinamen.</translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation>eine endliche Zahl, 0 oder größer</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Speak the language CODE: de, en, es, fr, nl or pt_BR (default: the desktop&apos;s).</source>
        <translation>Die Sprache CODE verwenden: de, en, es, fr, nl oder pt_BR (Standard: die des Desktops).</translation>
    </message>
    <message>
        <source>Open a session: its start values, model, run length, kept runs, data and fit; the other options change them. Given alone, or as FILE.veltrane, it opens in the window.</source>
        <translation>Eine Sitzung öffnen: ihre Startwerte, ihr Modell, ihre Lauflänge, ihre aufbewahrten Läufe, Daten und Anpassung; die übrigen Optionen ändern sie. Allein oder als FILE.veltrane angegeben, öffnet sie sich im Fenster.</translation>
    </message>
    <message>
        <source>Foxes at the start, 0 to 2000 (default 200).</source>
        <translation>Füchse zu Beginn, 0 bis 2000 (Standard 200).</translation>
    </message>
    <message>
        <source>Rabbits at the start, 0 to 900000 (default 90000).</source>
        <translation>Kaninchen zu Beginn, 0 bis 900000 (Standard 90000).</translation>
    </message>
    <message>
        <source>Steps to run, 0 to 32000 (default 32000, a full run).</source>
        <translation>Zu rechnende Schritte, 0 bis 32000 (Standard 32000, ein voller Lauf).</translation>
    </message>
    <message>
        <source>How each step is computed: euler (the default), semi-implicit, heun, rk4 or rk45.</source>
        <translation>Wie jeder Schritt berechnet wird: euler (Standard), semi-implicit, heun, rk4 oder rk45.</translation>
    </message>
    <message>
        <source>Time units per step, 0.001 to 50 (default 5).</source>
        <translation>Zeiteinheiten je Schritt, 0.001 bis 50 (Standard 5).</translation>
    </message>
    <message>
        <source>a width from 0.001 to 50 time units</source>
        <translation>eine Schrittweite von 0.001 bis 50 Zeiteinheiten</translation>
    </message>
    <message>
        <source>Relative tolerance of rk45, 1e-14 to 1e-2 (default 1e-10).</source>
        <translation>Relative Toleranz von rk45, 1e-14 bis 1e-2 (Standard 1e-10).</translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation>eine Toleranz von 1e-14 bis 1e-2</translation>
    </message>
    <message>
        <source>Save the numbers: .csv as CSV, others tab-separated.</source>
        <translation>Die Zahlen speichern: .csv als CSV, andere tabulatorgetrennt.</translation>
    </message>
    <message>
        <source>Save the graph; the extension chooses the format.</source>
        <translation>Die Grafik speichern; die Dateiendung bestimmt das Format.</translation>
    </message>
    <message>
        <source>Save the phase plane, in any graph format.</source>
        <translation>Die Phasenebene speichern, in jedem Grafikformat.</translation>
    </message>
    <message>
        <source>Save the time plot, in any graph format.</source>
        <translation>Das Zeitdiagramm speichern, in jedem Grafikformat.</translation>
    </message>
    <message>
        <source>Print the run&apos;s figures, one key: value a line.</source>
        <translation>Die Kennzahlen des Laufs ausgeben, je Zeile ein Schlüssel: Wert.</translation>
    </message>
    <message>
        <source>Counts of prey and predator over time: a CSV or TSV file, or lynx-hare for the built-in series; phase planes and time plots show them over the run.</source>
        <translation>Bestandszahlen von Beute und Räuber über die Zeit: eine CSV- oder TSV-Datei oder lynx-hare für die eingebaute Reihe; Phasenebenen und Zeitdiagramme zeigen sie über dem Lauf.</translation>
    </message>
    <message>
        <source>Fit as --fit does, on the counts instead of their logarithms.</source>
        <translation>Anpassen wie --fit, aber an die Bestandszahlen statt an ihre Logarithmen.</translation>
    </message>
    <message>
        <source>Fit as --fit does, the start values held at the first counts.</source>
        <translation>Anpassen wie --fit, die Startwerte fest auf den ersten Bestandszahlen.</translation>
    </message>
    <message>
        <source>Instead of one run, a run for each of COUNT values of NAME (rabbits, foxes, a, b, c, d, step or tolerance) from FROM to TO; log:FROM for logarithmic spacing. Several make a grid, the first varying slowest.</source>
        <translation>Statt eines Laufs ein Lauf für jeden von COUNT Werten von NAME (rabbits, foxes, a, b, c, d, step oder tolerance) von FROM bis TO; log:FROM für logarithmische Abstufung. Mehrere ergeben ein Gitter, der erste ändert sich am langsamsten.</translation>
    </message>
    <message>
        <source>Save the sweep&apos;s figures, one CSV line per run.</source>
        <translation>Die Kennzahlen der Parameterstudie speichern, eine CSV-Zeile je Lauf.</translation>
    </message>
    <message>
        <source>Threads for the sweep&apos;s runs (default: one per core).</source>
        <translation>Threads für die Läufe der Parameterstudie (Standard: einer je Kern).</translation>
    </message>
    <message>
        <source>Only the K-th of N equal parts of the sweep&apos;s runs; the parts&apos; tables put together in order make the whole table.</source>
        <translation>Nur der K-te von N gleichen Teilen der Läufe der Parameterstudie; die Tabellen der Teile ergeben, der Reihe nach aneinandergefügt, die ganze Tabelle.</translation>
    </message>
    <message>
        <source>Only one file can go to standard output.</source>
        <translation>Nur eine Datei kann in die Standardausgabe gehen.</translation>
    </message>
    <message>
        <source>Needs --data, the counts to fit.</source>
        <translation>Erfordert --data, die anzupassenden Bestandszahlen.</translation>
    </message>
    <message>
        <source>Only one session opens at a time.</source>
        <translation>Es kann nur eine Sitzung auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>Given more than once.</source>
        <translation>Mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>Not an option; options begin with &quot;--&quot;, sessions end in &quot;%1&quot;.</source>
        <translation>Keine Option; Optionen beginnen mit &quot;--&quot;, Sitzungen enden auf &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option; see veltrane --help.</source>
        <translation>Unbekannte Option; siehe veltrane --help.</translation>
    </message>
    <message>
        <source>Needs a value: %1.</source>
        <translation>Erfordert einen Wert: %1.</translation>
    </message>
    <message>
        <source>Takes no value.</source>
        <translation>Erwartet keinen Wert.</translation>
    </message>
    <message>
        <source>Usage: veltrane [OPTION]... [FILE.veltrane]
</source>
        <translation>Aufruf: veltrane [OPTION]... [FILE.veltrane]
</translation>
    </message>
    <message>
        <source>Runs the foxes and rabbits without a window and saves the numbers, the graph, the pictures and a report. Without arguments, or with only a session and a language, the window opens.</source>
        <translation>Rechnet die Füchse und Kaninchen ohne Fenster und speichert die Zahlen, die Grafik, die Diagramme und einen Bericht. Ohne Argumente oder nur mit einer Sitzung und einer Sprache öffnet sich das Fenster.</translation>
    </message>
    <message>
        <source>The model: dR/dt = a R - b R F, dF/dt = c R F - d F for R rabbits and F foxes, advanced in steps of a width by a method; without options, the program&apos;s own system in explicit Euler steps of 5 time units.</source>
        <translation>Das Modell: dR/dt = a R - b R F, dF/dt = c R F - d F für R Kaninchen und F Füchse, mit einem Verfahren in Schritten einer Schrittweite fortgeschrieben; ohne Optionen das programmeigene System in expliziten Euler-Schritten von 5 Zeiteinheiten.</translation>
    </message>
    <message>
        <source>Graph files: </source>
        <translation>Grafikdateien: </translation>
    </message>
    <message>
        <source>. A file named - goes to standard output (a table tab-separated, a picture as PNG); -.EXT in EXT&apos;s format.</source>
        <translation>. Eine Datei namens - geht in die Standardausgabe (eine Tabelle tabulatorgetrennt, ein Bild als PNG); -.EXT im Format EXT.</translation>
    </message>
    <message>
        <source>

Options:
</source>
        <translation>

Optionen:
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when every file was written, 1 when one could not be,
2 for a command line it does not understand or data it cannot read
(nothing is then written).
</source>
        <translation>
Exit-Status: 0, wenn jede Datei geschrieben wurde, 1 bei einem Schreibfehler,
2 bei einer unverständlichen Befehlszeile oder nicht lesbaren Daten
(dann wird nichts geschrieben).
</translation>
    </message>
    <message>
        <source>Sweeps %1 or %2, not %3.</source>
        <translation>Variiert %1 oder %2, nicht %3.</translation>
    </message>
    <message>
        <source>Takes for %1 %2, not %3.</source>
        <translation>Erwartet für %1 %2, nicht %3.</translation>
    </message>
    <message>
        <source>Takes log spacing between values above 0, not %1.</source>
        <translation>Logarithmische Abstufung erfordert Werte über 0, nicht %1.</translation>
    </message>
    <message>
        <source>Takes a COUNT from 1 to %1, not %2.</source>
        <translation>Erwartet als COUNT eine Zahl von 1 bis %1, nicht %2.</translation>
    </message>
    <message>
        <source>Cannot go with --sweep, which writes its table alone.</source>
        <translation>Nicht zusammen mit --sweep möglich, das nur seine Tabelle schreibt.</translation>
    </message>
    <message>
        <source>Takes NAME=FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, not %1.</source>
        <translation>Erwartet NAME=FROM:TO:COUNT oder NAME=log:FROM:TO:COUNT, nicht %1.</translation>
    </message>
    <message>
        <source>Sweeps %1 more than once.</source>
        <translation>Variiert %1 mehr als einmal.</translation>
    </message>
    <message>
        <source>Makes %1 runs; a sweep makes at most %2.</source>
        <translation>Ergibt %1 Läufe; eine Parameterstudie umfasst höchstens %2.</translation>
    </message>
    <message>
        <source>Takes K/N, part K of N parts with K from 1 to N, not %1.</source>
        <translation>Erwartet K/N, Teil K von N Teilen mit K von 1 bis N, nicht %1.</translation>
    </message>
    <message>
        <source>Takes a whole number from 1 to %1, not %2.</source>
        <translation>Erwartet eine ganze Zahl von 1 bis %1, nicht %2.</translation>
    </message>
    <message>
        <source>Needs --sweep to say which runs to make.</source>
        <translation>Erfordert --sweep, das angibt, welche Läufe zu rechnen sind.</translation>
    </message>
    <message>
        <source>Works only with --sweep.</source>
        <translation>Funktioniert nur mit --sweep.</translation>
    </message>
    <message>
        <source>Needs --sweep-table FILE for its rows.</source>
        <translation>Erfordert --sweep-table FILE für seine Zeilen.</translation>
    </message>
    <message>
        <source>a number from 0 to 1e300</source>
        <translation>eine Zahl von 0 bis 1e300</translation>
    </message>
    <message>
        <source>Holds a line break, a tab or another control character, which a file name cannot hold.</source>
        <translation>Enthält einen Zeilenumbruch, einen Tabulator oder ein anderes Steuerzeichen, das ein Dateiname nicht enthalten kann.</translation>
    </message>
    <message>
        <source>Has a file or folder name longer than the %1 bytes the system takes.</source>
        <translation>Enthält einen Datei- oder Ordnernamen, der länger ist als die %1 Bytes, die das System annimmt.</translation>
    </message>
    <message>
        <source>Is longer than the %1 bytes the system takes for a path.</source>
        <translation>Ist länger als die %1 Bytes, die das System für einen Pfad annimmt.</translation>
    </message>
    <message>
        <source>The run left the range at step %1 (time %2): %3; what is written ends at step %4.</source>
        <translation>Der Lauf hat bei Schritt %1 (Zeit %2) den Wertebereich verlassen: %3; was geschrieben wird, endet bei Schritt %4.</translation>
    </message>
    <message>
        <source>Takes a name of 1 to %1 characters on one line, not %2.</source>
        <translation>Erwartet einen Namen aus 1 bis %1 Zeichen auf einer Zeile, nicht %2.</translation>
    </message>
    <message>
        <source>What the model&apos;s time counts in, as the axes and figures name it (default: time units); with --fit, the data&apos;s unit unless this names one.</source>
        <translation>Worin die Zeit des Modells zählt, wie Achsen und Kennzahlen sie nennen (Standard: Zeiteinheiten); mit --fit die Einheit der Daten, sofern diese Option keine nennt.</translation>
    </message>
    <message>
        <source>Takes %1 or %2, separated by commas, not %3.</source>
        <translation>Erwartet %1 oder %2, durch Kommas getrennt, nicht %3.</translation>
    </message>
    <message>
        <source>Save a report of the run as a PDF: the model, the pictures, the figures of the runs they show, the fit and a session&apos;s sweep.</source>
        <translation>Einen Bericht über den Lauf als PDF speichern: das Modell, die Diagramme, die Kennzahlen der Läufe, die sie zeigen, die Anpassung und die Parameterstudie einer Sitzung.</translation>
    </message>
    <message>
        <source>What each report holds after the model: any of pictures, runs (the runs the pictures show, with their figures), fit and sweep (a session&apos;s), separated by commas (default: all); a part with nothing to show is left out.</source>
        <translation>Was jeder Bericht nach dem Modell enthält: beliebige von pictures (Diagramme), runs (die Läufe, die die Diagramme zeigen, mit ihren Kennzahlen), fit (Anpassung) und sweep (die Parameterstudie einer Sitzung), durch Kommas getrennt (Standard: alle); ein Teil ohne Inhalt entfällt.</translation>
    </message>
    <message>
        <source>Works only with --report.</source>
        <translation>Funktioniert nur mit --report.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 has no parameter %2; its parameters are %3.</source>
        <translation>%1 hat keinen Parameter %2; seine Parameter sind %3.</translation>
    </message>
    <message>
        <source>a finite number above 0</source>
        <translation>eine endliche Zahl über 0</translation>
    </message>
    <message>
        <source>Takes SYMBOL=VALUE, not %1.</source>
        <translation>Erwartet SYMBOL=WERT, nicht %1.</translation>
    </message>
    <message>
        <source>The model to run: lotka-volterra (the default), logistic-prey, rosenzweig-macarthur, holling-iii, beddington-deangelis or leslie-gower, with its own defaults; see --list-models.</source>
        <translation>Das Modell, das läuft: lotka-volterra (die Vorgabe), logistic-prey, rosenzweig-macarthur, holling-iii, beddington-deangelis oder leslie-gower, mit seinen eigenen Vorgaben; siehe --list-models.</translation>
    </message>
    <message>
        <source>Set a parameter of the model by its symbol, as --list-models names them (--set K=500000).</source>
        <translation>Einen Parameter des Modells über sein Symbol setzen, wie --list-models sie nennt (--set K=500000).</translation>
    </message>
    <message>
        <source>List the models with their equations, parameters and defaults, and exit.</source>
        <translation>Die Modelle mit ihren Gleichungen, Parametern und Vorgaben auflisten und beenden.</translation>
    </message>
    <message>
        <source>Fit the model&apos;s parameters and the start values to the data, print them, then run the fitted model over the data&apos;s span, by rk45 at the data&apos;s spacing or finer, unless --method, --step or --steps say otherwise.</source>
        <translation>Die Parameter des Modells und die Startwerte an die Daten anpassen, sie ausgeben und dann das angepasste Modell über die Zeitspanne der Daten rechnen, mit rk45 im Abstand der Daten oder feiner, sofern --method, --step oder --steps nichts anderes sagen.</translation>
    </message>
    <message>
        <source>Fit as --fit does, the values LIST names held as given: parameters of the model by their symbols, rabbits and foxes for the start values, separated by commas.</source>
        <translation>Anpassen wie --fit, die in LIST genannten Werte wie angegeben festgehalten: Parameter des Modells mit ihren Symbolen, rabbits und foxes für die Startwerte, durch Kommas getrennt.</translation>
    </message>
</context>
<context>
    <name>DataPanel</name>
    <message>
        <source>%1: %2 points from %3 to %4 (%5)</source>
        <translation>%1: %2 Punkte von %3 bis %4 (%5)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Open Data</source>
        <translation>Daten öffnen</translation>
    </message>
    <message>
        <source>Data files (*.csv *.tsv *.txt)</source>
        <translation>Datendateien (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Open Data…</source>
        <translation>Daten ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Counts of prey and predator over time, shown over the runs and fitted to: a built-in series or a CSV or TSV file</source>
        <translation>Bestandszahlen von Beute und Räuber über die Zeit, über den Läufen angezeigt und Ziel der Anpassung: eine eingebaute Reihe oder eine CSV- oder TSV-Datei</translation>
    </message>
    <message>
        <source>From a &amp;file…</source>
        <translation>Aus einer &amp;Datei…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>Ver&amp;werfen</translation>
    </message>
    <message>
        <source>Let the data go</source>
        <translation>Die Daten verwerfen</translation>
    </message>
    <message>
        <source>No data: open a series to show it over the runs and fit the model to it.</source>
        <translation>Keine Daten: eine Reihe öffnen, um sie über den Läufen anzuzeigen und das Modell an sie anzupassen.</translation>
    </message>
</context>
<context>
    <name>DataSeries</name>
    <message>
        <source>Lynx and hare, 1900–1920</source>
        <translation>Luchs und Hase, 1900–1920</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>Kaninchen</translation>
    </message>
    <message>
        <source>rabbits</source>
        <translation>Kaninchen</translation>
    </message>
    <message>
        <source>hare</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>hares</source>
        <translation>Hasen</translation>
    </message>
    <message>
        <source>prey</source>
        <translation>Beute</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>Füchse</translation>
    </message>
    <message>
        <source>lynx</source>
        <translation>Luchs</translation>
    </message>
    <message>
        <source>predator</source>
        <translation>Räuber</translation>
    </message>
    <message>
        <source>predators</source>
        <translation>Räuber</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>Zeiteinheiten</translation>
    </message>
    <message>
        <source>thousands of pelts</source>
        <translation>Tausend Felle</translation>
    </message>
    <message>
        <source>time unit</source>
        <translation>Zeiteinheit</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>generations</source>
        <translation>Generationen</translation>
    </message>
    <message>
        <source>generation</source>
        <translation>Generation</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>That name is a pipe, not a file</source>
        <translation>Dieser Name bezeichnet eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>That name is a socket, not a file</source>
        <translation>Dieser Name bezeichnet einen Socket, keine Datei</translation>
    </message>
    <message>
        <source>Is closed</source>
        <translation>Ist geschlossen</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datei &quot;%1&quot; kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Fehler bei der Bereichsprüfung</translation>
    </message>
    <message>
        <source>No folder can keep the old contents while the file is rewritten</source>
        <translation>Kein Ordner kann den alten Inhalt aufbewahren, während die Datei neu geschrieben wird</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>As fast as possible</source>
        <translation>So schnell wie möglich</translation>
    </message>
    <message>
        <source>Full run in 10 seconds</source>
        <translation>Voller Lauf in 10 Sekunden</translation>
    </message>
    <message>
        <source>Full run in 30 seconds</source>
        <translation>Voller Lauf in 30 Sekunden</translation>
    </message>
    <message>
        <source>Full run in 60 seconds</source>
        <translation>Voller Lauf in 60 Sekunden</translation>
    </message>
    <message>
        <source>Veltrane Explorer</source>
        <translation>Veltrane Explorer</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Laufgeschwindigkeit</translation>
    </message>
    <message>
        <source>How fast the main window&apos;s run goes: at once, or slow enough to watch and pause</source>
        <translation>Wie schnell der Lauf des Hauptfensters abläuft: sofort oder langsam genug zum Zuschauen und Anhalten</translation>
    </message>
    <message>
        <source>Run s&amp;peed</source>
        <translation>Lauf&amp;geschwindigkeit</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>&amp;Runs</source>
        <translation>&amp;Läufe</translation>
    </message>
    <message>
        <source>S&amp;weep</source>
        <translation>Parameterst&amp;udie</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Ein Schritt</translation>
    </message>
    <message>
        <source>Advance the main window&apos;s run by one step, pausing it if it goes on, and show the step in the phase plane as an arrow along the tangent at its start: the step explicit Euler takes</source>
        <translation>Den Lauf des Hauptfensters um einen Schritt weiterführen, ihn zuvor anhalten, falls er läuft, und den Schritt in der Phasenebene als Pfeil entlang der Tangente an seinem Anfang zeigen: den Schritt, den das explizite Euler-Verfahren macht</translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <source>start rabbits</source>
        <translation>Kaninchen zu Beginn</translation>
    </message>
    <message>
        <source>The prey at the first time, ± its standard error</source>
        <translation>Die Beute zum ersten Zeitpunkt, ± Standardfehler</translation>
    </message>
    <message>
        <source>start foxes</source>
        <translation>Füchse zu Beginn</translation>
    </message>
    <message>
        <source>The predator at the first time, ± its standard error</source>
        <translation>Der Räuber zum ersten Zeitpunkt, ± Standardfehler</translation>
    </message>
    <message>
        <source>sum of squares</source>
        <translation>Quadratsumme</translation>
    </message>
    <message>
        <source>Of the differences between model and counts, on the scale fitted</source>
        <translation>Der Abweichungen zwischen Modell und Bestandszahlen, auf der angepassten Skala</translation>
    </message>
    <message>
        <source>R² rabbits</source>
        <translation>R² Kaninchen</translation>
    </message>
    <message>
        <source>How much of the prey&apos;s variation the model explains, up to 1</source>
        <translation>Welchen Anteil der Schwankung der Beute das Modell erklärt, bis zu 1</translation>
    </message>
    <message>
        <source>R² foxes</source>
        <translation>R² Füchse</translation>
    </message>
    <message>
        <source>How much of the predator&apos;s variation the model explains, up to 1</source>
        <translation>Welchen Anteil der Schwankung des Räubers das Modell erklärt, bis zu 1</translation>
    </message>
    <message>
        <source>iterations</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>The solver&apos;s iterations</source>
        <translation>Die Iterationen des Optimierers</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Plain s&amp;quares</source>
        <translation>&amp;Quadrate ohne Logarithmus</translation>
    </message>
    <message>
        <source>Fit the counts themselves, which weighs the large counts more, instead of their logarithms</source>
        <translation>Die Bestandszahlen selbst statt ihrer Logarithmen anpassen, was große Bestandszahlen stärker gewichtet</translation>
    </message>
    <message>
        <source>Start values fi&amp;xed to the first row</source>
        <translation>Startwerte auf die erste Zeile fi&amp;xieren</translation>
    </message>
    <message>
        <source>Hold the start values at the first row&apos;s counts and fit the coefficients alone</source>
        <translation>Die Startwerte auf den Bestandszahlen der ersten Zeile festhalten und nur die Koeffizienten anpassen</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>Stop the fit</source>
        <translation>Die Anpassung abbrechen</translation>
    </message>
    <message>
        <source>Use T&amp;hese</source>
        <translation>Diese über&amp;nehmen</translation>
    </message>
    <message>
        <source>Fit under way</source>
        <translation>Anpassung läuft</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Angepasste Größe</translation>
    </message>
    <message>
        <source>Value ± standard error</source>
        <translation>Wert ± Standardfehler</translation>
    </message>
    <message>
        <source>Fit result</source>
        <translation>Ergebnis der Anpassung</translation>
    </message>
    <message>
        <source>Open data to fit the model to.</source>
        <translation>Daten öffnen, um das Modell an sie anzupassen.</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Wird angepasst…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>Fitting… iteration %1, sum of squares %2</source>
        <translation>Wird angepasst… Iteration %1, Quadratsumme %2</translation>
    </message>
    <message>
        <source>The fit was cancelled; nothing changed.</source>
        <translation>Die Anpassung wurde abgebrochen; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The fit did not converge: </source>
        <translation>Die Anpassung konvergierte nicht: </translation>
    </message>
    <message>
        <source> Nothing changed.</source>
        <translation> Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Converged after 1 iteration.</source>
        <translation>Nach 1 Iteration konvergiert.</translation>
    </message>
    <message>
        <source>Converged after %1 iterations.</source>
        <translation>Nach %1 Iterationen konvergiert.</translation>
    </message>
    <message>
        <source>Use These set the adaptive method and steps of %1 %2, as the data call for.</source>
        <translation>„Diese übernehmen“ hat das adaptive Verfahren und Schritte von %1 %2 gesetzt, wie die Daten es verlangen.</translation>
    </message>
    <message>
        <source>Use These set the adaptive method; the step chosen stays.</source>
        <translation>„Diese übernehmen“ hat das adaptive Verfahren gesetzt; die gewählte Schrittweite bleibt.</translation>
    </message>
    <message>
        <source>Use These set steps of %1 %2; the method chosen stays.</source>
        <translation>„Diese übernehmen“ hat Schritte von %1 %2 gesetzt; das gewählte Verfahren bleibt.</translation>
    </message>
    <message>
        <source>The method and step chosen stay.</source>
        <translation>Das gewählte Verfahren und die gewählte Schrittweite bleiben.</translation>
    </message>
    <message>
        <source>A full run of %1 steps covers %2 %3, the data&apos;s %4 and more.</source>
        <translation>Ein voller Lauf von %1 Schritten umfasst %2 %3, die %4 der Daten und mehr.</translation>
    </message>
    <message>
        <source>A full run of %1 steps covers %2 %3, short of the data&apos;s %4: a wider step covers them.</source>
        <translation>Ein voller Lauf von %1 Schritten umfasst %2 %3, weniger als die %4 der Daten: Eine größere Schrittweite umfasst sie.</translation>
    </message>
    <message>
        <source>Make the fitted coefficients the model and the fitted start values the window&apos;s, and keep a run of them. A method and step still the program&apos;s own become the adaptive method in steps a full run of which covers the data; chosen ones stay.</source>
        <translation>Die angepassten Koeffizienten als Modell und die angepassten Startwerte als Startwerte des Fensters übernehmen und einen Lauf damit aufbewahren. Verfahren und Schrittweite, die noch die des Programms sind, werden zum adaptiven Verfahren in Schritten, mit denen ein voller Lauf die Daten umfasst; gewählte bleiben.</translation>
    </message>
    <message>
        <source>The fit stopped on an error; nothing changed.</source>
        <translation>Die Anpassung wurde durch einen Fehler beendet; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>How the solver ended, in its own words in the hint</source>
        <translation>Wie der Optimierer endete; im Hinweis in seinen eigenen Worten</translation>
    </message>
    <message>
        <source>&amp;Copy Exact Values</source>
        <translation>Genaue Werte &amp;kopieren</translation>
    </message>
    <message>
        <source>Fit the model&apos;s parameters not held and the start values to the data by least squares, while the windows go on</source>
        <translation>Die nicht festgehaltenen Parameter des Modells und die Startwerte nach der Methode der kleinsten Quadrate an die Daten anpassen, während die Fenster bedienbar bleiben</translation>
    </message>
    <message>
        <source>A parameter checked is held at the model&apos;s value, not fitted</source>
        <translation>Ein angekreuzter Parameter bleibt beim Wert des Modells und wird nicht angepasst</translation>
    </message>
    <message>
        <source>%1, ± its standard error</source>
        <translation>%1, ± Standardfehler</translation>
    </message>
</context>
<context>
    <name>FitVerdict</name>
    <message>
        <source>Settled: a further step lowers the sum of squares by next to nothing.</source>
        <translation>Eingependelt: Ein weiterer Schritt senkt die Quadratsumme so gut wie nicht mehr.</translation>
    </message>
    <message>
        <source>Settled at a minimum: no small change of the values lowers the sum of squares.</source>
        <translation>In einem Minimum eingependelt: Keine kleine Änderung der Werte senkt die Quadratsumme.</translation>
    </message>
    <message>
        <source>Settled: a further step changes the fitted values by next to nothing.</source>
        <translation>Eingependelt: Ein weiterer Schritt ändert die angepassten Werte so gut wie nicht mehr.</translation>
    </message>
    <message>
        <source>The solver reached its limit of iterations before the values settled.</source>
        <translation>Der Optimierer erreichte seine Höchstzahl an Iterationen, bevor sich die Werte einpendelten.</translation>
    </message>
    <message>
        <source>The fit was stopped before it settled.</source>
        <translation>Die Anpassung wurde angehalten, bevor sie sich einpendelte.</translation>
    </message>
    <message>
        <source>The model could not be computed at the values the solver tried.</source>
        <translation>Das Modell ließ sich mit den Werten, die der Optimierer versuchte, nicht berechnen.</translation>
    </message>
    <message>
        <source>The fit&apos;s solver cannot be loaded: %1</source>
        <translation>Der Optimierer der Anpassung kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>GraphExportText</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>a name without an extension</source>
        <translation>ein Name ohne Endung</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; file</source>
        <translation>eine &quot;%1&quot;-Datei</translation>
    </message>
    <message>
        <source>The graph cannot be saved as %1. Choose a name ending in %2</source>
        <translation>Die Grafik kann nicht als %1 gespeichert werden. Einen Namen wählen, der auf %2 endet</translation>
    </message>
</context>
<context>
    <name>GraphFormats</name>
    <message>
        <source>Enhanced Metafile (*.emf)</source>
        <translation>Erweiterte Metadatei (*.emf)</translation>
    </message>
    <message>
        <source>Metafile (*.wmf)</source>
        <translation>Metadatei (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG-Bilddatei (*.jpg)</translation>
    </message>
    <message>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation>CompuServe-GIF-Bild (*.gif)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
</context>
<context>
    <name>GraphMenu</name>
    <message>
        <source>Copy &amp;Graph</source>
        <translation>&amp;Grafik kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Numbers</source>
        <translation>&amp;Zahlen kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Numbers…</source>
        <translation>Zahlen &amp;speichern…</translation>
    </message>
    <message>
        <source>Save Gr&amp;aph…</source>
        <translation>Gr&amp;afik speichern…</translation>
    </message>
    <message>
        <source>Ex&amp;plorer</source>
        <translation>Ex&amp;plorer</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Veltrane-Hilfe</translation>
    </message>
</context>
<context>
    <name>KeptRunLabel</name>
    <message>
        <source>, tolerance %1</source>
        <translation>, Toleranz %1</translation>
    </message>
    <message>
        <source>%1, step %2, %3 rabbits, %4 foxes</source>
        <translation>%1, Schrittweite %2, %3 Kaninchen, %4 Füchse</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
</context>
<context>
    <name>KeptRunsPanel</name>
    <message>
        <source>Kept runs</source>
        <translation>Aufbewahrte Läufe</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Läufe speichern</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Measured period</source>
        <translation>Gemessene Periode</translation>
    </message>
    <message>
        <source>True period</source>
        <translation>Exakte Periode</translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation>Änderung bei halber Schrittweite</translation>
    </message>
    <message>
        <source>&amp;Run Now</source>
        <translation>Jetzt &amp;rechnen</translation>
    </message>
    <message>
        <source>A full run from the main window&apos;s start values with this model, at once, kept here</source>
        <translation>Ein voller Lauf, sofort gerechnet, von den Startwerten des Hauptfensters mit diesem Modell, hier aufbewahrt</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen run</source>
        <translation>Den ausgewählten Lauf entfernen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Alle lösc&amp;hen</translation>
    </message>
    <message>
        <source>Remove every kept run</source>
        <translation>Alle aufbewahrten Läufe entfernen</translation>
    </message>
    <message>
        <source>Save R&amp;uns…</source>
        <translation>Läufe spei&amp;chern…</translation>
    </message>
    <message>
        <source>Save every kept run as one CSV table</source>
        <translation>Alle aufbewahrten Läufe als eine CSV-Tabelle speichern</translation>
    </message>
    <message>
        <source>Left the range at step %1, time %2: %3.</source>
        <translation>Bei Schritt %1, Zeit %2, den Wertebereich verlassen: %3.</translation>
    </message>
    <message>
        <source>Every run that ends, or is left after a step, is kept here, up to 12. A tick shows it in the pictures. Drift: how much the orbit grew. Half-step change: how far the run&apos;s end moves when the step is halved; small means the step is small enough. A double click, F2 or the list&apos;s menu gives the chosen run a name of your own.</source>
        <translation>Jeder Lauf, der endet oder nach einem Schritt verlassen wird, wird hier aufbewahrt, bis zu 12. Ein Häkchen zeigt ihn in den Diagrammen. Drift: wie stark die Bahn gewachsen ist. Änderung bei halber Schrittweite: wie weit sich das Ende des Laufs verschiebt, wenn die Schrittweite halbiert wird; ein kleiner Wert bedeutet, dass die Schrittweite klein genug ist. Ein Doppelklick, F2 oder das Menü der Liste gibt dem gewählten Lauf einen eigenen Namen.</translation>
    </message>
    <message>
        <source>&amp;Name…</source>
        <translation>&amp;Benennen…</translation>
    </message>
    <message>
        <source>Name a Run</source>
        <translation>Einen Lauf benennen</translation>
    </message>
    <message>
        <source>A name for run #%1, or none:</source>
        <translation>Ein Name für Lauf #%1, oder keiner:</translation>
    </message>
</context>
<context>
    <name>LabFilesPanel</name>
    <message>
        <source>Veltrane session (*%1)</source>
        <translation>Veltrane-Sitzung (*%1)</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Sitzung öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Sitzung speichern</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Open Sess&amp;ion…</source>
        <translation>S&amp;itzung öffnen…</translation>
    </message>
    <message>
        <source>Bring back a saved session: the model, the start values, the kept runs, the data and the fit</source>
        <translation>Eine gespeicherte Sitzung wiederherstellen: das Modell, die Startwerte, die aufbewahrten Läufe, die Daten und die Anpassung</translation>
    </message>
    <message>
        <source>Sa&amp;ve Session…</source>
        <translation>Sitzung s&amp;peichern…</translation>
    </message>
    <message>
        <source>Save this session&apos;s work to open again or send on</source>
        <translation>Die Arbeit dieser Sitzung speichern, um sie wieder zu öffnen oder weiterzugeben</translation>
    </message>
    <message>
        <source>What the model is and how to read the figures (F1)</source>
        <translation>Was das Modell ist und wie die Kennzahlen zu lesen sind (F1)</translation>
    </message>
    <message>
        <source>Save Rep&amp;ort…</source>
        <translation>&amp;Bericht speichern…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Opening the session was cancelled; the lab is as it was.</source>
        <translation>Das Öffnen der Sitzung wurde abgebrochen; das Labor ist unverändert.</translation>
    </message>
    <message>
        <source>A PDF to hand in: the model, then the parts you choose of the pictures, the runs shown with their figures, the fit and the sweep</source>
        <translation>Ein PDF zum Abgeben: das Modell, dann die gewählten Teile aus Diagrammen, gezeigten Läufen mit ihren Kennzahlen, Anpassung und Parameterstudie</translation>
    </message>
</context>
<context>
    <name>LabReportText</name>
    <message>
        <source>In the window, at step %1: %2</source>
        <translation>Im Fenster, bei Schritt %1: %2</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Cycles from the defaults</source>
        <translation>Zyklen mit den Standardwerten</translation>
    </message>
    <message>
        <source>Foxes eat rabbits and multiply until the rabbits run short, then starve: both rise and fall in cycles, the foxes behind. The run circles the equilibrium anticlockwise; explicit Euler&apos;s orbit slowly grows (the drift).</source>
        <translation>Füchse fressen Kaninchen und vermehren sich, bis die Kaninchen knapp werden, dann hungern sie: Beide steigen und fallen in Zyklen, die Füchse zeitversetzt. Der Lauf umkreist das Gleichgewicht gegen den Uhrzeigersinn; die Bahn des expliziten Euler-Verfahrens wächst langsam (die Drift).</translation>
    </message>
    <message>
        <source>No foxes</source>
        <translation>Keine Füchse</translation>
    </message>
    <message>
        <source>Nothing holds the rabbits back: they multiply by e every 1/a, 15000 time units, without end. Foxes that have died out do not come back.</source>
        <translation>Nichts bremst die Kaninchen: Sie vermehren sich alle 1/a, 15000 Zeiteinheiten, um den Faktor e, ohne Ende. Ausgestorbene Füchse kehren nicht zurück.</translation>
    </message>
    <message>
        <source>Near the equilibrium</source>
        <translation>Nahe am Gleichgewicht</translation>
    </message>
    <message>
        <source>Close to the equilibrium the orbit is a small ellipse, one turn of which takes about the small-oscillation period, 2π/√(ad). Orbits farther out take longer.</source>
        <translation>Nahe am Gleichgewicht ist die Bahn eine kleine Ellipse, deren Umlauf etwa die Periode kleiner Schwingungen dauert, 2π/√(ad). Weiter außen liegende Bahnen dauern länger.</translation>
    </message>
    <message>
        <source>Euler against RK4 at a large step</source>
        <translation>Euler gegen RK4 bei großer Schrittweite</translation>
    </message>
    <message>
        <source>Explicit Euler, the run, goes along the tangent at each step&apos;s start and spirals outward; RK4, kept beside it, keeps to the true orbit. Step through the run to see each step&apos;s arrow along the tangent.</source>
        <translation>Das explizite Euler-Verfahren, der Lauf, geht am Anfang jedes Schritts entlang der Tangente und windet sich nach außen; RK4, daneben aufbewahrt, bleibt auf der exakten Bahn. Gehen Sie den Lauf Schritt für Schritt durch, um bei jedem Schritt den Pfeil entlang der Tangente zu sehen.</translation>
    </message>
    <message>
        <source>The lynx and hare pelts, fitted</source>
        <translation>Die Luchs- und Hasenfelle, angepasst</translation>
    </message>
    <message>
        <source>Hare and lynx pelts traded each year, and the model fitted to them by least squares, each value with its standard error. The fitted run follows the counts&apos; rise and fall, not every peak.</source>
        <translation>Jährlich gehandelte Hasen- und Luchsfelle und das nach der Methode der kleinsten Quadrate daran angepasste Modell, jeder Wert mit seinem Standardfehler. Der angepasste Lauf folgt dem Steigen und Fallen der Zahlen, nicht jedem Höchststand.</translation>
    </message>
    <message>
        <source>the model fitted to the data and its fit used, as Fit and Use These do</source>
        <translation>das an die Daten angepasste Modell und seine Anpassung übernommen, wie „Anpassen“ und „Diese übernehmen“ es tun</translation>
    </message>
    <message>
        <source>%1, and a run by %2 kept beside it</source>
        <translation>%1 und daneben ein aufbewahrter Lauf mit %2</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 Schritte</translation>
    </message>
    <message>
        <source>to time %1</source>
        <translation>bis Zeit %1</translation>
    </message>
    <message>
        <source>from the fitted start values</source>
        <translation>ab den angepassten Startwerten</translation>
    </message>
    <message>
        <source>from %1 rabbits and %2 foxes</source>
        <translation>ab %1 Kaninchen und %2 Füchsen</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>Sets: %1; %2; %3; %4.</source>
        <translation>Setzt: %1; %2; %3; %4.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltrane (model changed)</source>
        <translation>Veltrane (Modell geändert)</translation>
    </message>
    <message>
        <source>Save Numbers</source>
        <translation>Zahlen speichern</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Grafik speichern</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Start mit</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Füchse zu Beginn</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Füchse</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Kaninchen zu Beginn</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Kaninchen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte setzen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start the development</source>
        <translation>Die Entwicklung starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the time</source>
        <translation>Die Zeit anhalten</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Return to the start (t=0)</source>
        <translation>Zurück zum Anfang (t=0)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Save the numbers as a table</source>
        <translation>Die Zahlen als Tabelle speichern</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Save the graph</source>
        <translation>Die Grafik speichern</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation>Grafik der Populationen</translation>
    </message>
    <message>
        <source>Rabbits in blue, in thousands on the right scale, and foxes in maroon on the left scale, from time 0 to 160000. Its menu, on a right-click or the context-menu key or Shift+F10, copies the graph or the numbers, or opens the Explorer.</source>
        <translation>Kaninchen in Blau, in Tausend auf der rechten Skala, und Füchse in Weinrot auf der linken Skala, von Zeit 0 bis 160000. Das Menü der Grafik, per Rechtsklick, Kontextmenütaste oder Shift+F10 geöffnet, kopiert die Grafik oder die Zahlen oder öffnet den Explorer.</translation>
    </message>
    <message>
        <source>The run left the range at step %1, time %2: %3. The read-outs show the last state in range.</source>
        <translation>Der Lauf hat bei Schritt %1, Zeit %2, den Wertebereich verlassen: %3. Die Anzeigen zeigen den letzten Zustand im Wertebereich.</translation>
    </message>
    <message>
        <source>The run starts from %1 foxes, which this field cannot show: it shows the nearest whole number from 0 to %2. A number typed here replaces the start value.</source>
        <translation>Der Lauf beginnt mit %1 Füchsen, die dieses Feld nicht darstellen kann: Es zeigt die nächste ganze Zahl von 0 bis %2. Eine hier eingegebene Zahl ersetzt den Startwert.</translation>
    </message>
    <message>
        <source>The run starts from %1 rabbits, which this field cannot show: it shows the nearest whole number from 0 to %2. A number typed here replaces the start value.</source>
        <translation>Der Lauf beginnt mit %1 Kaninchen, die dieses Feld nicht darstellen kann: Es zeigt die nächste ganze Zahl von 0 bis %2. Eine hier eingegebene Zahl ersetzt den Startwert.</translation>
    </message>
</context>
<context>
    <name>ModelPanel</name>
    <message>
        <source>Explicit Euler (euler)</source>
        <translation>Explizites Euler-Verfahren (euler)</translation>
    </message>
    <message>
        <source>Semi-implicit Euler (semi-implicit)</source>
        <translation>Semi-implizites Euler-Verfahren (semi-implicit)</translation>
    </message>
    <message>
        <source>Heun, second order (heun)</source>
        <translation>Heun, zweite Ordnung (heun)</translation>
    </message>
    <message>
        <source>Runge-Kutta, fourth order (rk4)</source>
        <translation>Runge-Kutta, vierte Ordnung (rk4)</translation>
    </message>
    <message>
        <source>Adaptive Dormand-Prince (rk45)</source>
        <translation>Adaptives Dormand-Prince-Verfahren (rk45)</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Schrittweite</translation>
    </message>
    <message>
        <source>Time units between two logged states, 0.001 to 50</source>
        <translation>Zeiteinheiten zwischen zwei aufgezeichneten Zuständen, 0.001 bis 50</translation>
    </message>
    <message>
        <source>Integration method</source>
        <translation>Integrationsverfahren</translation>
    </message>
    <message>
        <source>How each step is computed</source>
        <translation>Wie jeder Schritt berechnet wird</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Verfahren</translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation>&amp;Toleranz</translation>
    </message>
    <message>
        <source>Relative tolerance of the adaptive method, 1e-14 to 1e-2</source>
        <translation>Relative Toleranz des adaptiven Verfahrens, 1e-14 bis 1e-2</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Stan&amp;dardwerte</translation>
    </message>
    <message>
        <source>The populations at which neither changes: d/c rabbits and a/b foxes.</source>
        <translation>Die Populationen, bei denen sich keine von beiden ändert: d/c Kaninchen und a/b Füchse.</translation>
    </message>
    <message>
        <source>The period of the true system&apos;s small orbits around the equilibrium, 2π/√(ad).</source>
        <translation>Die Periode kleiner Bahnen der exakten Lösung um das Gleichgewicht, 2π/√(ad).</translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation>Erforderlich ist eine endliche Zahl, 0 oder größer.</translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation>Erforderlich ist eine Schrittweite von 0.001 bis 50 Zeiteinheiten.</translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation>Erforderlich ist eine Toleranz von 1e-14 bis 1e-2.</translation>
    </message>
    <message>
        <source>Equilibrium: %1 rabbits, %2 foxes</source>
        <translation>Gleichgewicht: %1 Kaninchen, %2 Füchse</translation>
    </message>
    <message>
        <source>Equilibrium: none (a coefficient is 0)</source>
        <translation>Gleichgewicht: keines (ein Koeffizient ist 0)</translation>
    </message>
    <message>
        <source>Small-oscillation period: %1</source>
        <translation>Periode kleiner Schwingungen: %1</translation>
    </message>
    <message>
        <source>The program&apos;s own run: its coefficients, explicit Euler steps of 5 time units, and its start values, %1 rabbits and %2 foxes</source>
        <translation>Der programmeigene Lauf: seine Koeffizienten, explizite Euler-Schritte von 5 Zeiteinheiten und seine Startwerte, %1 Kaninchen und %2 Füchse</translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation>Startwerte: %1 Kaninchen, %2 Füchse</translation>
    </message>
    <message>
        <source>The start values of every run from time 0, Run Now&apos;s and the sweeps&apos; too: set in the main window&apos;s fields, by a fit&apos;s Use These, by a run chosen from a sweep or by a session.</source>
        <translation>Die Startwerte jedes Laufs ab Zeit 0, auch der von „Jetzt rechnen“ und der Parameterstudien: gesetzt in den Feldern des Hauptfensters, durch „Diese übernehmen“ einer Anpassung, durch einen aus einer Parameterstudie gewählten Lauf oder durch eine Sitzung.</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Zeiteinheit</translation>
    </message>
    <message>
        <source>What the model&apos;s time counts in, as the axes and figures name it; a fit&apos;s Use These takes the data&apos;s</source>
        <translation>Worin die Zeit des Modells zählt, wie Achsen und Kennzahlen sie nennen; „Diese übernehmen“ einer Anpassung nimmt die der Daten</translation>
    </message>
    <message>
        <source>A name of 1 to %1 characters on one line is needed.</source>
        <translation>Erforderlich ist ein Name aus 1 bis %1 Zeichen auf einer Zeile.</translation>
    </message>
    <message>
        <source>The steps a run from time 0 takes, and the time it ends at: the window&apos;s run, Run Now&apos;s and the sweeps&apos;.</source>
        <translation>Die Schritte, die ein Lauf ab Zeit 0 macht, und die Zeit, zu der er endet: für den Lauf des Fensters, den von „Jetzt rechnen“ und die der Parameterstudien.</translation>
    </message>
    <message>
        <source>How long a run from time 0 goes: a number of steps, up to 32000, or an end time, which it reaches in as many steps as that takes</source>
        <translation>Wie lange ein Lauf ab Zeit 0 geht: eine Anzahl Schritte, bis zu 32000, oder eine Endzeit, die er in so vielen Schritten erreicht, wie dafür nötig sind</translation>
    </message>
    <message>
        <source>Run length: </source>
        <translation>Lauflänge: </translation>
    </message>
    <message>
        <source>Run len&amp;gth</source>
        <translation>Lauf&amp;länge</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>Zeiteinheiten</translation>
    </message>
    <message>
        <source>Run length in</source>
        <translation>Lauflänge in</translation>
    </message>
    <message>
        <source>Steps, or an end time in time units; the run stays as long</source>
        <translation>Schritte oder eine Endzeit in Zeiteinheiten; der Lauf bleibt gleich lang</translation>
    </message>
    <message>
        <source>A whole number of steps from 1 to 32000 is needed.</source>
        <translation>Erforderlich ist eine ganze Zahl von Schritten von 1 bis 32000.</translation>
    </message>
    <message>
        <source>An end time above 0, up to 1600000 time units, is needed.</source>
        <translation>Erforderlich ist eine Endzeit über 0, bis zu 1600000 Zeiteinheiten.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Textbook scenarios ready to go: each sets the model, the start values, the method and step, the run length and the data, with a note for the class</source>
        <translation>Lehrbuchszenarien, sofort bereit: Jedes setzt das Modell, die Startwerte, Verfahren und Schrittweite, die Lauflänge und die Daten, mit einer Notiz für die Klasse</translation>
    </message>
    <message>
        <source>Run: %1 steps, to time %2</source>
        <translation>Lauf: %1 Schritte, bis Zeit %2</translation>
    </message>
    <message>
        <source>, short of %1: a run holds at most %2 steps</source>
        <translation>, vor %1: ein Lauf hat höchstens %2 Schritte</translation>
    </message>
    <message>
        <source>Exactly %1 rabbits and %2 foxes.</source>
        <translation>Genau %1 Kaninchen und %2 Füchse.</translation>
    </message>
    <message>
        <source>A finite number above 0 is needed.</source>
        <translation>Erforderlich ist eine endliche Zahl über 0.</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>über 0</translation>
    </message>
    <message>
        <source>0 or more</source>
        <translation>0 oder größer</translation>
    </message>
    <message>
        <source>The model the runs integrate; choosing one gives it its own parameter values, and keeps the step, the method and the run length</source>
        <translation>Das Modell, das die Läufe integrieren; ein gewähltes Modell bringt seine eigenen Parameterwerte mit und behält Schritt, Verfahren und Laufdauer</translation>
    </message>
    <message>
        <source>M&amp;odel</source>
        <translation>M&amp;odell</translation>
    </message>
    <message>
        <source>The populations at which neither changes, both above zero.</source>
        <translation>Die Populationen, bei denen sich keine von beiden ändert, beide über null.</translation>
    </message>
    <message>
        <source>Equilibrium: none with both rabbits and foxes</source>
        <translation>Gleichgewicht: keines mit Kaninchen und Füchsen zugleich</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>veltrane: No display found: the window needs a desktop to show on.
Without one, veltrane runs the model from its command line and saves the
numbers and pictures; see veltrane --help.
</source>
        <translation>veltrane: Kein Display gefunden: Das Fenster braucht einen Desktop zur Anzeige.
Ohne Desktop rechnet veltrane das Modell über seine Befehlszeile und speichert
die Zahlen und Diagramme; siehe veltrane --help.
</translation>
    </message>
</context>
<context>
    <name>ParameterWords</name>
    <message>
        <source>Lotka–Volterra</source>
        <translation>Lotka–Volterra</translation>
    </message>
    <message>
        <source>Closed cycles around the equilibrium: each start keeps its own orbit.</source>
        <translation>Geschlossene Zyklen um das Gleichgewicht: Jeder Start behält seine eigene Bahn.</translation>
    </message>
    <message>
        <source>Lotka–Volterra with crowded prey</source>
        <translation>Lotka–Volterra mit beengter Beute</translation>
    </message>
    <message>
        <source>Crowded prey: the cycles die down and the run spirals into a stable point.</source>
        <translation>Beengte Beute: Die Zyklen klingen ab und der Lauf windet sich in einen stabilen Punkt.</translation>
    </message>
    <message>
        <source>Rosenzweig–MacArthur (Holling type II)</source>
        <translation>Rosenzweig–MacArthur (Holling Typ II)</translation>
    </message>
    <message>
        <source>Past its Hopf point (K about 792000 here): the equilibrium repels and the run settles on a limit cycle (rabbits about 90000 to 430000, foxes 3 to 770), the paradox of enrichment.</source>
        <translation>Jenseits seines Hopf-Punkts (hier K etwa 792000): Das Gleichgewicht stößt ab und der Lauf kommt auf einem Grenzzyklus zur Ruhe (Kaninchen etwa 90000 bis 430000, Füchse 3 bis 770), das Paradox der Anreicherung.</translation>
    </message>
    <message>
        <source>Holling type III</source>
        <translation>Holling Typ III</translation>
    </message>
    <message>
        <source>The S-shaped response steadies what type II makes a cycle at the same K and h: damped cycles into a stable point.</source>
        <translation>Die S-förmige Antwort beruhigt, was Typ II bei gleichem K und h zum Zyklus macht: gedämpfte Zyklen in einen stabilen Punkt.</translation>
    </message>
    <message>
        <source>Beddington–DeAngelis (predator interference)</source>
        <translation>Beddington–DeAngelis (Störung unter Räubern)</translation>
    </message>
    <message>
        <source>Foxes that get in each other&apos;s way steady Rosenzweig–MacArthur&apos;s cycle at the same K and h: the run spirals into a stable point.</source>
        <translation>Füchse, die einander im Weg sind, beruhigen den Zyklus von Rosenzweig–MacArthur bei gleichem K und h: Der Lauf windet sich in einen stabilen Punkt.</translation>
    </message>
    <message>
        <source>Leslie–Gower (Holling–Tanner)</source>
        <translation>Leslie–Gower (Holling–Tanner)</translation>
    </message>
    <message>
        <source>Foxes limited by the rabbits there are (q rabbits each): a stable point reached in a few damped swings.</source>
        <translation>Füchse, begrenzt durch die vorhandenen Kaninchen (q Kaninchen je Fuchs): ein stabiler Punkt, erreicht in wenigen gedämpften Schwingungen.</translation>
    </message>
    <message>
        <source>attack rate</source>
        <translation>Angriffsrate</translation>
    </message>
    <message>
        <source>rabbits eaten per rabbit squared and fox, per time unit</source>
        <translation>gefressene Kaninchen je Kaninchen im Quadrat und Fuchs, je Zeiteinheit</translation>
    </message>
    <message>
        <source>fox gain</source>
        <translation>Fuchszuwachs</translation>
    </message>
    <message>
        <source>foxes born per rabbit squared and fox, per time unit</source>
        <translation>geborene Füchse je Kaninchen im Quadrat und Fuchs, je Zeiteinheit</translation>
    </message>
    <message>
        <source>rabbit growth</source>
        <translation>Kaninchenwachstum</translation>
    </message>
    <message>
        <source>how fast rabbits multiply without foxes, per time unit</source>
        <translation>wie schnell sich Kaninchen ohne Füchse vermehren, je Zeiteinheit</translation>
    </message>
    <message>
        <source>rabbits eaten per rabbit and fox, per time unit</source>
        <translation>gefressene Kaninchen je Kaninchen und Fuchs, je Zeiteinheit</translation>
    </message>
    <message>
        <source>foxes born per rabbit and fox, per time unit</source>
        <translation>geborene Füchse je Kaninchen und Fuchs, je Zeiteinheit</translation>
    </message>
    <message>
        <source>fox death</source>
        <translation>Fuchssterben</translation>
    </message>
    <message>
        <source>how fast foxes die without rabbits, per time unit</source>
        <translation>wie schnell Füchse ohne Kaninchen sterben, je Zeiteinheit</translation>
    </message>
    <message>
        <source>carrying capacity</source>
        <translation>Tragfähigkeit</translation>
    </message>
    <message>
        <source>the most rabbits the land feeds without foxes</source>
        <translation>die meisten Kaninchen, die das Land ohne Füchse ernährt</translation>
    </message>
    <message>
        <source>handling time</source>
        <translation>Bearbeitungszeit</translation>
    </message>
    <message>
        <source>time units a fox spends on each rabbit caught</source>
        <translation>Zeiteinheiten, die ein Fuchs für jedes gefangene Kaninchen braucht</translation>
    </message>
    <message>
        <source>interference</source>
        <translation>Störung</translation>
    </message>
    <message>
        <source>how much foxes get in each other&apos;s way, per fox</source>
        <translation>wie sehr Füchse einander im Weg sind, je Fuchs</translation>
    </message>
    <message>
        <source>fox growth</source>
        <translation>Fuchswachstum</translation>
    </message>
    <message>
        <source>how fast foxes multiply with rabbits to spare, per time unit</source>
        <translation>wie schnell sich Füchse bei reichlich Kaninchen vermehren, je Zeiteinheit</translation>
    </message>
    <message>
        <source>rabbits each fox needs</source>
        <translation>Kaninchen je Fuchs</translation>
    </message>
    <message>
        <source>the rabbits that keep one fox, in rabbits per fox</source>
        <translation>die Kaninchen, die einen Fuchs erhalten, in Kaninchen je Fuchs</translation>
    </message>
    <message>
        <source>a, rabbit growth: %1 per time unit</source>
        <translation>a, Kaninchenwachstum: %1 je Zeiteinheit</translation>
    </message>
    <message>
        <source>a, rabbit growth (per %1)</source>
        <translation>a, Kaninchenwachstum (je %1)</translation>
    </message>
    <message>
        <source>b, predation: %1 per fox and time unit</source>
        <translation>b, Fressrate: %1 je Fuchs und Zeiteinheit</translation>
    </message>
    <message>
        <source>b, predation (per rabbit, fox and %1)</source>
        <translation>b, Fressrate (je Kaninchen, Fuchs und %1)</translation>
    </message>
    <message>
        <source>c, fox gain: %1 per rabbit and time unit</source>
        <translation>c, Fuchszuwachs: %1 je Kaninchen und Zeiteinheit</translation>
    </message>
    <message>
        <source>c, fox gain (per rabbit, fox and %1)</source>
        <translation>c, Fuchszuwachs (je Kaninchen, Fuchs und %1)</translation>
    </message>
    <message>
        <source>d, fox death: %1 per time unit</source>
        <translation>d, Fuchssterblichkeit: %1 je Zeiteinheit</translation>
    </message>
    <message>
        <source>d, fox death (per %1)</source>
        <translation>d, Fuchssterblichkeit (je %1)</translation>
    </message>
    <message>
        <source>Rabbit growth a, per time unit.</source>
        <translation>Kaninchenwachstum a, je Zeiteinheit.</translation>
    </message>
    <message>
        <source>Predation b, per rabbit, fox and time unit.</source>
        <translation>Fressrate b, je Kaninchen, Fuchs und Zeiteinheit.</translation>
    </message>
    <message>
        <source>Fox gain c, per rabbit, fox and time unit.</source>
        <translation>Fuchszuwachs c, je Kaninchen, Fuchs und Zeiteinheit.</translation>
    </message>
    <message>
        <source>Fox death d, per time unit.</source>
        <translation>Fuchssterblichkeit d, je Zeiteinheit.</translation>
    </message>
</context>
<context>
    <name>PhasePlaneView</name>
    <message>
        <source>Save Phase plane</source>
        <translation>Phasenebene speichern</translation>
    </message>
    <message>
        <source>Save phase plane…</source>
        <translation>Phasenebene speichern…</translation>
    </message>
    <message>
        <source>Save the phase plane</source>
        <translation>Die Phasenebene speichern</translation>
    </message>
    <message>
        <source>Copy phase plane</source>
        <translation>Phasenebene kopieren</translation>
    </message>
    <message>
        <source>Copy the phase plane</source>
        <translation>Die Phasenebene kopieren</translation>
    </message>
    <message>
        <source>Phase plane of the populations</source>
        <translation>Phasenebene der Populationen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Rabbits across, foxes up. The run&apos;s orbit is black; the true system&apos;s orbit through the same start, dashed in orange, is what an exact method would follow.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drift&lt;/b&gt;: how much the run&apos;s orbit grew over the run, in percent. The true system keeps to its orbit, so any drift is the method&apos;s.&lt;br&gt;&lt;b&gt;Measured period&lt;/b&gt;: the time between the run&apos;s last two rabbit peaks.&lt;br&gt;&lt;b&gt;True period&lt;/b&gt;: the time the true system takes once round its orbit through the start.&lt;br&gt;&lt;b&gt;Small-oscillation period&lt;/b&gt;: the period of small orbits close to the equilibrium, 2π/√(ad); larger orbits take longer.&lt;br&gt;&lt;b&gt;Half-step change&lt;/b&gt;: how far the run&apos;s end moves when the step is halved. Small means the step is small enough.&lt;br&gt;&lt;b&gt;Equilibrium&lt;/b&gt;: the populations at which neither changes.&lt;/p&gt;&lt;p&gt;Data opened in the Explorer show as crosses where both counts were observed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kaninchen nach rechts, Füchse nach oben. Die Bahn des Laufs ist schwarz; die Bahn der exakten Lösung durch denselben Start, orange gestrichelt, ist die, der ein exaktes Verfahren folgen würde.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drift&lt;/b&gt;: wie stark die Bahn des Laufs über den Lauf gewachsen ist, in Prozent. Die exakte Lösung bleibt auf ihrer Bahn, jede Drift geht also auf das Verfahren zurück.&lt;br&gt;&lt;b&gt;Gemessene Periode&lt;/b&gt;: die Zeit zwischen den letzten beiden Höchstständen der Kaninchen im Lauf.&lt;br&gt;&lt;b&gt;Exakte Periode&lt;/b&gt;: die Zeit, die die exakte Lösung für einen Umlauf auf ihrer Bahn durch den Start braucht.&lt;br&gt;&lt;b&gt;Periode kleiner Schwingungen&lt;/b&gt;: die Periode kleiner Bahnen nahe am Gleichgewicht, 2π/√(ad); größere Bahnen dauern länger.&lt;br&gt;&lt;b&gt;Änderung bei halber Schrittweite&lt;/b&gt;: wie weit sich das Ende des Laufs verschiebt, wenn die Schrittweite halbiert wird. Ein kleiner Wert bedeutet, dass die Schrittweite klein genug ist.&lt;br&gt;&lt;b&gt;Gleichgewicht&lt;/b&gt;: die Populationen, bei denen sich keine von beiden ändert.&lt;/p&gt;&lt;p&gt;Im Explorer geöffnete Daten erscheinen als Kreuze, wo beide Bestandszahlen beobachtet wurden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rabbits across, foxes up: the run&apos;s orbit around the equilibrium, and the true system&apos;s orbit dashed.</source>
        <translation>Kaninchen nach rechts, Füchse nach oben: die Bahn des Laufs um das Gleichgewicht und gestrichelt die Bahn der exakten Lösung.</translation>
    </message>
    <message>
        <source>The arrow: the last step along the tangent at its start, from %1 rabbits and %2 foxes to %3 and %4; the run&apos;s method reached %5 and %6.</source>
        <translation>Der Pfeil: der letzte Schritt entlang der Tangente an seinem Anfang, von %1 Kaninchen und %2 Füchsen zu %3 und %4; das Verfahren des Laufs erreichte %5 und %6.</translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>Names the time a second time.</source>
        <translation>Nennt die Zeit ein zweites Mal.</translation>
    </message>
    <message>
        <source>Names the prey a second time.</source>
        <translation>Nennt die Beute ein zweites Mal.</translation>
    </message>
    <message>
        <source>Names the predator a second time.</source>
        <translation>Nennt den Räuber ein zweites Mal.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; ist keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>&quot;%1&quot; ist keine endliche Zahl.</translation>
    </message>
    <message>
        <source>Needs at least three rows with a time and a count; has %1.</source>
        <translation>Erfordert mindestens drei Zeilen mit einer Zeit und einer Bestandszahl; hat %1.</translation>
    </message>
    <message>
        <source>Needs three columns, the time, the prey and the predator, separated by commas, tabs or semicolons.</source>
        <translation>Erfordert drei Spalten, die Zeit, die Beute und den Räuber, getrennt durch Kommas, Tabulatoren oder Semikolons.</translation>
    </message>
    <message>
        <source>Has %1 columns where three are needed: the time, the prey and the predator.</source>
        <translation>Hat %1 Spalten, erforderlich sind drei: die Zeit, die Beute und der Räuber.</translation>
    </message>
    <message>
        <source>Has %1 fields where the first row has %2.</source>
        <translation>Hat %1 Felder, die erste Zeile hat %2.</translation>
    </message>
    <message>
        <source>The time is missing.</source>
        <translation>Die Zeit fehlt.</translation>
    </message>
    <message>
        <source>The time %1 does not come after %2.</source>
        <translation>Die Zeit %1 liegt nicht nach %2.</translation>
    </message>
    <message>
        <source>The count %1 is below zero.</source>
        <translation>Die Bestandszahl %1 ist kleiner als null.</translation>
    </message>
    <message>
        <source>The file is larger than 100 MB.</source>
        <translation>Die Datei ist größer als 100 MB.</translation>
    </message>
    <message>
        <source>Text follows the closing quote.</source>
        <translation>Auf das schließende Anführungszeichen folgt Text.</translation>
    </message>
    <message>
        <source>The quote is not closed.</source>
        <translation>Das Anführungszeichen wird nicht geschlossen.</translation>
    </message>
    <message>
        <source>no equilibrium to measure against</source>
        <translation>kein Gleichgewicht als Bezug</translation>
    </message>
    <message>
        <source>the run ended at zero</source>
        <translation>der Lauf endete bei null</translation>
    </message>
    <message>
        <source>left the range</source>
        <translation>Wertebereich verlassen</translation>
    </message>
    <message>
        <source>no closed orbits</source>
        <translation>keine geschlossenen Bahnen</translation>
    </message>
    <message>
        <source>rabbits at or below zero</source>
        <translation>Kaninchen bei oder unter null</translation>
    </message>
    <message>
        <source>foxes at or below zero</source>
        <translation>Füchse bei oder unter null</translation>
    </message>
    <message>
        <source>start at the equilibrium</source>
        <translation>Start im Gleichgewicht</translation>
    </message>
    <message>
        <source>fewer than two peaks</source>
        <translation>weniger als zwei Höchststände</translation>
    </message>
    <message>
        <source>A NUL byte: the file is not text.</source>
        <translation>Ein NUL-Byte: Die Datei ist kein Text.</translation>
    </message>
    <message>
        <source>Bytes that are not UTF-8 text.</source>
        <translation>Bytes, die kein UTF-8-Text sind.</translation>
    </message>
    <message>
        <source>its orbit leaves the range of numbers</source>
        <translation>die Bahn verlässt den Wertebereich</translation>
    </message>
    <message>
        <source>no return found</source>
        <translation>keine Rückkehr gefunden</translation>
    </message>
    <message>
        <source>a population beyond 1e300, or no number</source>
        <translation>ein Bestand jenseits von 1e300 oder keine Zahl</translation>
    </message>
    <message>
        <source>rabbits below zero</source>
        <translation>Kaninchen unter null</translation>
    </message>
    <message>
        <source>foxes below zero</source>
        <translation>Füchse unter null</translation>
    </message>
    <message>
        <source>the adaptive method&apos;s internal step fell below what the step&apos;s time resolves</source>
        <translation>der innere Schritt des adaptiven Verfahrens fiel unter das, was die Zeit des Schritts auflöst</translation>
    </message>
    <message>
        <source>the adaptive method needed more than %1 internal steps for one step</source>
        <translation>das adaptive Verfahren brauchte mehr als %1 innere Schritte für einen Schritt</translation>
    </message>
    <message>
        <source>the half-step run left the range</source>
        <translation>der Lauf mit halber Schrittweite hat den Wertebereich verlassen</translation>
    </message>
    <message>
        <source>while the run goes on</source>
        <translation>solange der Lauf andauert</translation>
    </message>
    <message>
        <source>The data are too few or vary too little to give a first guess.</source>
        <translation>Die Daten sind zu wenige oder schwanken zu wenig für eine erste Schätzung.</translation>
    </message>
    <message>
        <source>The data give a first guess with a coefficient at or below zero.</source>
        <translation>Die Daten ergeben eine erste Schätzung mit einem Koeffizienten bei oder unter null.</translation>
    </message>
    <message>
        <source>A series has no count above zero.</source>
        <translation>Eine Reihe hat keine Bestandszahl über null.</translation>
    </message>
    <message>
        <source>A count of 0 has no logarithm; fit plain squares instead.</source>
        <translation>Eine Bestandszahl von 0 hat keinen Logarithmus; stattdessen ohne Logarithmus anpassen.</translation>
    </message>
    <message>
        <source>The first point needs both counts above 0 to start from.</source>
        <translation>Der erste Punkt braucht beide Bestandszahlen über 0, um davon auszugehen.</translation>
    </message>
    <message>
        <source>Is a pipe, a socket or a device, not a file.</source>
        <translation>Ist eine Pipe, ein Socket oder ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number: the decimal mark is &quot;%2&quot;, as on line %3.</source>
        <translation>&quot;%1&quot; ist keine Zahl: Das Dezimalzeichen ist &quot;%2&quot;, wie in Zeile %3.</translation>
    </message>
    <message>
        <source>no closed orbits in this model</source>
        <translation>keine geschlossenen Bahnen in diesem Modell</translation>
    </message>
    <message>
        <source>no equilibrium with both populations above zero</source>
        <translation>kein Gleichgewicht mit beiden Populationen über null</translation>
    </message>
    <message>
        <source>no rabbits left, which the model divides by</source>
        <translation>keine Kaninchen mehr, durch die das Modell teilt</translation>
    </message>
    <message>
        <source>Every value is held: nothing is left to fit.</source>
        <translation>Jeder Wert ist festgehalten: Es bleibt nichts anzupassen.</translation>
    </message>
</context>
<context>
    <name>PictureFrame</name>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Show the picture full screen (F11)</source>
        <translation>Das Bild als Vollbild zeigen (F11)</translation>
    </message>
</context>
<context>
    <name>PictureText</name>
    <message>
        <source>Equilibrium: </source>
        <translation>Gleichgewicht: </translation>
    </message>
    <message>
        <source>%1 rabbits, %2 foxes</source>
        <translation>%1 Kaninchen, %2 Füchse</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <translation>%1, Schrittweite %2</translation>
    </message>
    <message>
        <source>Drift: </source>
        <translation>Drift: </translation>
    </message>
    <message>
        <source>Measured period: </source>
        <translation>Gemessene Periode: </translation>
    </message>
    <message>
        <source>True period: </source>
        <translation>Exakte Periode: </translation>
    </message>
    <message>
        <source>Small-oscillation period: </source>
        <translation>Periode kleiner Schwingungen: </translation>
    </message>
    <message>
        <source>Half-step change: </source>
        <translation>Änderung bei halber Schrittweite: </translation>
    </message>
    <message>
        <source>Left the range at step </source>
        <translation>Wertebereich verlassen bei Schritt </translation>
    </message>
    <message>
        <source>%1, time %2</source>
        <translation>%1, Zeit %2</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Lauf: %1</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Kaninchen zu Beginn</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Füchse zu Beginn</translation>
    </message>
    <message>
        <source>Tolerance of rk45 (relative)</source>
        <translation>Toleranz von rk45 (relativ)</translation>
    </message>
    <message>
        <source>Rabbits at the end</source>
        <translation>Kaninchen am Ende</translation>
    </message>
    <message>
        <source>Foxes at the end</source>
        <translation>Füchse am Ende</translation>
    </message>
    <message>
        <source>Fewest rabbits</source>
        <translation>Kaninchen (Minimum)</translation>
    </message>
    <message>
        <source>Most rabbits</source>
        <translation>Kaninchen (Maximum)</translation>
    </message>
    <message>
        <source>Fewest foxes</source>
        <translation>Füchse (Minimum)</translation>
    </message>
    <message>
        <source>Most foxes</source>
        <translation>Füchse (Maximum)</translation>
    </message>
    <message>
        <source>Drift (%)</source>
        <translation>Drift (%)</translation>
    </message>
    <message>
        <source>Half-step change (%)</source>
        <translation>Änderung bei halber Schrittweite (%)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Rabbits (x 1000)</source>
        <translation>Kaninchen (x 1000)</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Kaninchen</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Füchse</translation>
    </message>
    <message>
        <source>True orbit</source>
        <translation>Exakte Bahn</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Neuester Stand</translation>
    </message>
    <message>
        <source>Equilibrium</source>
        <translation>Gleichgewicht</translation>
    </message>
    <message>
        <source>Figure undefined</source>
        <translation>Kennzahl undefiniert</translation>
    </message>
    <message>
        <source>Present model</source>
        <translation>Aktuelles Modell</translation>
    </message>
    <message>
        <source>Time (%1)</source>
        <translation>Zeit (%1)</translation>
    </message>
    <message>
        <source>%1: rabbits</source>
        <translation>%1: Kaninchen</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>Füchse</translation>
    </message>
    <message>
        <source>%1 rabbits</source>
        <translation>%1 Kaninchen</translation>
    </message>
    <message>
        <source>%1 foxes</source>
        <translation>%1 Füchse</translation>
    </message>
    <message>
        <source>Run, left the range at step %1</source>
        <translation>Lauf, Wertebereich verlassen bei Schritt %1</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <comment>each population at rest and its name</comment>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Step (%1)</source>
        <translation>Schrittweite (%1)</translation>
    </message>
    <message>
        <source>Measured period (%1)</source>
        <translation>Gemessene Periode (%1)</translation>
    </message>
    <message>
        <source>Runs in other units than the data&apos;s %1 are not drawn</source>
        <translation>Läufe in anderen Einheiten als den %1 der Daten sind nicht gezeichnet</translation>
    </message>
    <message>
        <source>Runs in %1 are not drawn on the data&apos;s %2</source>
        <translation>Läufe in %1 sind nicht auf den %2 der Daten gezeichnet</translation>
    </message>
    <message>
        <source>%1 (x 1000)</source>
        <translation>%1 (x 1000)</translation>
    </message>
    <message>
        <source>%1 (x 1000, %2)</source>
        <translation>%1 (x 1000, %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count&apos;s name and its unit</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Step along the tangent</source>
        <translation>Schritt entlang der Tangente</translation>
    </message>
    <message>
        <source>#%1, left the range at step %2</source>
        <translation>#%1, Wertebereich verlassen bei Schritt %2</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>#%1: %2</source>
        <translation>#%1: %2</translation>
    </message>
    <message>
        <source>%1: foxes</source>
        <translation>%1: Füchse</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>der Lauf</translation>
    </message>
    <message>
        <source>Left the range, partly beyond the view: %1</source>
        <translation>Wertebereich verlassen, teils außerhalb der Ansicht: %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Veltrane full screen</source>
        <translation>Veltrane als Vollbild</translation>
    </message>
    <message>
        <source>Space starts or pauses the run, Home takes it back to time 0, F11 or Escape leaves the full screen.</source>
        <translation>Die Leertaste startet oder pausiert den Lauf, Pos1 bringt ihn zurück zur Zeit 0, F11 oder Esc verlässt das Vollbild.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Füchse</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Kaninchen</translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation>Grafik der Populationen</translation>
    </message>
    <message>
        <source>Foxes in maroon on the left scale and rabbits in blue, in thousands, on the right scale, against time.</source>
        <translation>Füchse in Weinrot auf der linken Skala und Kaninchen in Blau, in Tausend, auf der rechten Skala, über der Zeit.</translation>
    </message>
</context>
<context>
    <name>ReadableNumberField</name>
    <message>
        <source>Exact value: %1</source>
        <translation>Genauer Wert: %1</translation>
    </message>
</context>
<context>
    <name>ReportPartsDialog</name>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>What goes in the report, after the model:</source>
        <translation>Was nach dem Modell in den Bericht kommt:</translation>
    </message>
    <message>
        <source>&amp;Pictures: the main graph, the time plot and the phase plane</source>
        <translation>&amp;Diagramme: die Hauptgrafik, das Zeitdiagramm und die Phasenebene</translation>
    </message>
    <message>
        <source>The &amp;runs shown, with their figures</source>
        <translation>Die gezeigten &amp;Läufe mit ihren Kennzahlen</translation>
    </message>
    <message>
        <source>The &amp;fit to the data</source>
        <translation>Die &amp;Anpassung an die Daten</translation>
    </message>
    <message>
        <source>The &amp;fit to the data (none made)</source>
        <translation>Die &amp;Anpassung an die Daten (keine gemacht)</translation>
    </message>
    <message>
        <source>The s&amp;weep: its settings, its plot and its runs</source>
        <translation>Die &amp;Parameterstudie: ihre Einstellungen, ihr Diagramm und ihre Läufe</translation>
    </message>
    <message>
        <source>The s&amp;weep (none made)</source>
        <translation>Die &amp;Parameterstudie (keine gemacht)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
</context>
<context>
    <name>ReportSweepText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 values from %3 to %4, spaced logarithmically</source>
        <translation>%1: %2 Werte von %3 bis %4, logarithmisch abgestuft</translation>
    </message>
    <message>
        <source>%1: %2 values from %3 to %4, spaced evenly</source>
        <translation>%1: %2 Werte von %3 bis %4, gleichmäßig abgestuft</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>Schrittweite %1</translation>
    </message>
    <message>
        <source>tolerance %1</source>
        <translation>Toleranz %1</translation>
    </message>
    <message>
        <source>%1 rabbits</source>
        <translation>%1 Kaninchen</translation>
    </message>
    <message>
        <source>%1 foxes</source>
        <translation>%1 Füchse</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 Schritte</translation>
    </message>
    <message>
        <source>The same in every run: %1.</source>
        <translation>In jedem Lauf gleich: %1.</translation>
    </message>
    <message>
        <source>Figure shown: %1</source>
        <translation>Gezeigte Kennzahl: %1</translation>
    </message>
    <message>
        <source>%1 runs.</source>
        <translation>%1 Läufe.</translation>
    </message>
    <message>
        <source>Still computing: %1 of %2 runs were done when the report was made.</source>
        <translation>Noch in Arbeit: %1 von %2 Läufen waren gerechnet, als der Bericht entstand.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation>Nach %1 von %2 Läufen abgebrochen.</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation>Nach %1 von %2 Läufen durch einen Fehler abgebrochen.</translation>
    </message>
    <message>
        <source>The table lists %1 of the %2 runs, spread evenly over them; the Sweep tab&apos;s Save Table, or the command line&apos;s --sweep-table, writes them all.</source>
        <translation>Die Tabelle nennt %1 der %2 Läufe, gleichmäßig über sie verteilt; Tabelle speichern in der Parameterstudie oder --sweep-table auf der Befehlszeile schreibt sie alle.</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>explicit Euler</source>
        <translation>explizites Euler-Verfahren</translation>
    </message>
    <message>
        <source>semi-implicit (symplectic) Euler</source>
        <translation>semi-implizites (symplektisches) Euler-Verfahren</translation>
    </message>
    <message>
        <source>Heun&apos;s method, second order</source>
        <translation>Heun-Verfahren, zweite Ordnung</translation>
    </message>
    <message>
        <source>classic Runge-Kutta, fourth order</source>
        <translation>klassisches Runge-Kutta-Verfahren, vierte Ordnung</translation>
    </message>
    <message>
        <source>adaptive Dormand-Prince 5(4)</source>
        <translation>adaptives Dormand-Prince-Verfahren 5(4)</translation>
    </message>
    <message>
        <source>The model</source>
        <translation>Das Modell</translation>
    </message>
    <message>
        <source>dR/dt = a R - b R F and dF/dt = c R F - d F, for R rabbits and F foxes.</source>
        <translation>dR/dt = a R - b R F und dF/dt = c R F - d F, für R Kaninchen und F Füchse.</translation>
    </message>
    <message>
        <source>Method: %1, steps of %2 time units</source>
        <translation>Verfahren: %1, Schrittweite %2 Zeiteinheiten</translation>
    </message>
    <message>
        <source>, relative tolerance %1</source>
        <translation>, relative Toleranz %1</translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation>Startwerte: %1 Kaninchen, %2 Füchse</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Daten: %1</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Measured period</source>
        <translation>Gemessene Periode</translation>
    </message>
    <message>
        <source>True period</source>
        <translation>Exakte Periode</translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation>Änderung bei halber Schrittweite</translation>
    </message>
    <message>
        <source>Periods in time units. Drift: how much a run&apos;s orbit grew; the true system keeps to its orbit. Half-step change: how far a run&apos;s end moves when its step is halved.</source>
        <translation>Perioden in Zeiteinheiten. Drift: wie stark die Bahn eines Laufs gewachsen ist; die exakte Lösung bleibt auf ihrer Bahn. Änderung bei halber Schrittweite: wie weit sich das Ende eines Laufs verschiebt, wenn seine Schrittweite halbiert wird.</translation>
    </message>
    <message>
        <source>The fit to the data</source>
        <translation>Die Anpassung an die Daten</translation>
    </message>
    <message>
        <source>Start rabbits: %1</source>
        <translation>Kaninchen zu Beginn: %1</translation>
    </message>
    <message>
        <source>Start foxes: %1</source>
        <translation>Füchse zu Beginn: %1</translation>
    </message>
    <message>
        <source>Sum of squares: %1; R² rabbits %2, foxes %3</source>
        <translation>Quadratsumme: %1; R² Kaninchen %2, Füchse %3</translation>
    </message>
    <message>
        <source>Converged in %1 iterations</source>
        <translation>In %1 Iterationen konvergiert</translation>
    </message>
    <message>
        <source>Did not converge (%1 iterations)</source>
        <translation>Nicht konvergiert (%1 Iterationen)</translation>
    </message>
    <message>
        <source>Veltrane report</source>
        <translation>Veltrane-Bericht</translation>
    </message>
    <message>
        <source>The main graph</source>
        <translation>Die Hauptgrafik</translation>
    </message>
    <message>
        <source>The time plot</source>
        <translation>Das Zeitdiagramm</translation>
    </message>
    <message>
        <source>The phase plane</source>
        <translation>Die Phasenebene</translation>
    </message>
    <message>
        <source>Foxes on the left scale, in dark red; rabbits in thousands on the right scale, in blue; time runs to the right, over the run&apos;s steps.</source>
        <translation>Füchse auf der linken Skala, in Dunkelrot; Kaninchen in Tausend auf der rechten Skala, in Blau; die Zeit läuft nach rechts, über die Schritte des Laufs.</translation>
    </message>
    <message>
        <source>The runs shown</source>
        <translation>Die gezeigten Läufe</translation>
    </message>
    <message>
        <source>Hidden in the Explorer, and so left out: %1.</source>
        <translation>Im Explorer ausgeblendet und daher weggelassen: %1.</translation>
    </message>
    <message>
        <source>No run is shown.</source>
        <translation>Es wird kein Lauf gezeigt.</translation>
    </message>
    <message>
        <source>The sweep</source>
        <translation>Die Parameterstudie</translation>
    </message>
    <message>
        <source>The sweep plot</source>
        <translation>Das Diagramm der Parameterstudie</translation>
    </message>
    <message>
        <source>The sweep&apos;s runs</source>
        <translation>Die Läufe der Parameterstudie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name cannot hold. Remove it and try again.</source>
        <translation>Der Name enthält einen Zeilenumbruch, einen Tabulator oder ein anderes Steuerzeichen, das ein Dateiname nicht enthalten kann. Bitte das Zeichen entfernen und es erneut versuchen.</translation>
    </message>
    <message>
        <source>A file or folder name in it is longer than the %1 bytes the system takes. Choose a shorter name.</source>
        <translation>Ein Datei- oder Ordnername darin ist länger als die %1 Bytes, die das System zulässt. Bitte einen kürzeren Namen wählen.</translation>
    </message>
    <message>
        <source>The whole path is longer than the %1 bytes the system takes. Choose a shorter name or a folder nearer the top.</source>
        <translation>Der ganze Pfad ist länger als die %1 Bytes, die das System zulässt. Bitte einen kürzeren Namen oder einen Ordner weiter oben wählen.</translation>
    </message>
    <message>
        <source>%1
The folder does not exist. Check the path and try again.</source>
        <translation>%1
Der Ordner existiert nicht. Bitte den Pfad prüfen und es erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>SaveNotices</name>
    <message>
        <source>A save of &quot;%1&quot; was interrupted; its old contents are kept in &quot;%2&quot;</source>
        <translation>Das Speichern von &quot;%1&quot; wurde unterbrochen; der alte Inhalt liegt in &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>SessionOpening</name>
    <message>
        <source>Open Session</source>
        <translation>Sitzung öffnen</translation>
    </message>
    <message>
        <source>Making the session&apos;s kept runs anew…</source>
        <translation>Die aufbewahrten Läufe der Sitzung werden neu gerechnet…</translation>
    </message>
    <message>
        <source>Cancelling after the step under way…</source>
        <translation>Abbruch nach dem laufenden Schritt…</translation>
    </message>
</context>
<context>
    <name>SessionText</name>
    <message>
        <source>must be an object.</source>
        <translation>muss ein Objekt sein.</translation>
    </message>
    <message>
        <source>is missing.</source>
        <translation>fehlt.</translation>
    </message>
    <message>
        <source>must be %1.</source>
        <translation>muss %1 sein.</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2.</source>
        <translation>muss eine ganze Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>must be true or false.</source>
        <translation>muss true oder false sein.</translation>
    </message>
    <message>
        <source>must be text.</source>
        <translation>muss Text sein.</translation>
    </message>
    <message>
        <source>must be a list.</source>
        <translation>muss eine Liste sein.</translation>
    </message>
    <message>
        <source>names no method: &quot;%1&quot;.</source>
        <translation>nennt kein Verfahren: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>holds %1 runs; at most %2 are kept.</source>
        <translation>enthält %1 Läufe; höchstens %2 werden aufbewahrt.</translation>
    </message>
    <message>
        <source>is another run&apos;s number too.</source>
        <translation>ist auch die Nummer eines anderen Laufs.</translation>
    </message>
    <message>
        <source>must be a count, 0 or more, or null.</source>
        <translation>muss eine Anzahl, 0 oder größer, oder null sein.</translation>
    </message>
    <message>
        <source>must be [time, rabbits, foxes].</source>
        <translation>muss [Zeit, Kaninchen, Füchse] sein.</translation>
    </message>
    <message>
        <source>has no count.</source>
        <translation>hat keine Bestandszahl.</translation>
    </message>
    <message>
        <source>must come after the point before it.</source>
        <translation>muss zeitlich nach dem vorigen Punkt liegen.</translation>
    </message>
    <message>
        <source>must hold three points at least.</source>
        <translation>muss mindestens drei Punkte enthalten.</translation>
    </message>
    <message>
        <source>must be &quot;logarithms&quot; or &quot;plain&quot;.</source>
        <translation>muss &quot;logarithms&quot; oder &quot;plain&quot; sein.</translation>
    </message>
    <message>
        <source>Is no session file: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>Ist keine Sitzungsdatei: Die Angabe &quot;format&quot;: &quot;%1&quot; fehlt.</translation>
    </message>
    <message>
        <source>must be a whole number, 1 or more.</source>
        <translation>muss eine ganze Zahl, 1 oder größer, sein.</translation>
    </message>
    <message>
        <source>Was saved by a newer Veltrane (session format %1); this one reads format %2.</source>
        <translation>Wurde von einem neueren Veltrane gespeichert (Sitzungsformat %1); diese Version liest Format %2.</translation>
    </message>
    <message>
        <source>Is larger than a session file can be.</source>
        <translation>Ist größer, als eine Sitzungsdatei sein kann.</translation>
    </message>
    <message>
        <source>a step from 0.001 to 50</source>
        <translation>eine Schrittweite von 0.001 bis 50</translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation>eine Toleranz von 1e-14 bis 1e-2</translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation>eine endliche Zahl, 0 oder größer</translation>
    </message>
    <message>
        <source>a number from 0 to 1e300</source>
        <translation>eine Zahl von 0 bis 1e300</translation>
    </message>
    <message>
        <source>must be %1, or null.</source>
        <translation>muss %1 oder null sein.</translation>
    </message>
    <message>
        <source>a finite number up to 1</source>
        <translation>eine endliche Zahl bis 1</translation>
    </message>
    <message>
        <source>Is a pipe, a socket or a device, not a file.</source>
        <translation>Ist eine Pipe, ein Socket oder ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>names no quantity: &quot;%1&quot;.</source>
        <translation>nennt keine Größe: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must be a value %1 takes.</source>
        <translation>muss ein Wert sein, den %1 annehmen kann.</translation>
    </message>
    <message>
        <source>must be above 0 on a logarithmic axis.</source>
        <translation>muss auf einer logarithmischen Achse größer als 0 sein.</translation>
    </message>
    <message>
        <source>names no figure: &quot;%1&quot;.</source>
        <translation>nennt keine Kennzahl: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must hold one or two axes.</source>
        <translation>muss eine oder zwei Achsen enthalten.</translation>
    </message>
    <message>
        <source>must differ from the first axis&apos;s.</source>
        <translation>muss sich von der der ersten Achse unterscheiden.</translation>
    </message>
    <message>
        <source>make more than %1 runs.</source>
        <translation>ergeben mehr als %1 Läufe.</translation>
    </message>
    <message>
        <source>must name a time unit in 1 to %1 characters, on one line, with no blank at either end.</source>
        <translation>muss eine Zeiteinheit mit 1 bis %1 Zeichen auf einer Zeile nennen, ohne Leerzeichen an den Enden.</translation>
    </message>
    <message>
        <source>must hold &quot;steps&quot; or &quot;endTime&quot;, one of them.</source>
        <translation>muss &quot;steps&quot; oder &quot;endTime&quot; enthalten, genau eines davon.</translation>
    </message>
    <message>
        <source>a time above 0, up to 1600000</source>
        <translation>eine Zeit über 0, bis 1600000</translation>
    </message>
    <message>
        <source>a finite number above 0</source>
        <translation>eine endliche Zahl über 0</translation>
    </message>
    <message>
        <source>names no model: &quot;%1&quot;.</source>
        <translation>nennt kein Modell: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must name a model.</source>
        <translation>muss ein Modell nennen.</translation>
    </message>
</context>
<context>
    <name>StepAdvicePanel</name>
    <message>
        <source>The run left the range at step %1, time %2: %3.</source>
        <translation>Der Lauf hat bei Schritt %1, Zeit %2, den Wertebereich verlassen: %3.</translation>
    </message>
    <message>
        <source>A smaller step or the adaptive method may keep it in range.</source>
        <translation>Eine kleinere Schrittweite oder das adaptive Verfahren hält ihn vielleicht im Wertebereich.</translation>
    </message>
    <message>
        <source>A smaller step may keep it in range.</source>
        <translation>Eine kleinere Schrittweite hält ihn vielleicht im Wertebereich.</translation>
    </message>
    <message>
        <source>The adaptive method may keep it in range.</source>
        <translation>Das adaptive Verfahren hält ihn vielleicht im Wertebereich.</translation>
    </message>
    <message>
        <source>Euler&apos;s orbit drifts %1 over one true period of %2, more than %3 %: the step of %4 is too large for the model.</source>
        <translation>Die Bahn des Euler-Verfahrens driftet um %1 über eine exakte Periode von %2, mehr als %3 %: Die Schrittweite %4 ist zu groß für das Modell.</translation>
    </message>
    <message>
        <source>Make this step the model&apos;s; the run begins anew with it</source>
        <translation>Diese Schrittweite ins Modell übernehmen; der Lauf beginnt damit neu</translation>
    </message>
    <message>
        <source>Make the adaptive method the model&apos;s, which sizes its own internal steps; the run begins anew with it</source>
        <translation>Das adaptive Verfahren ins Modell übernehmen, das seine inneren Schritte selbst bemisst; der Lauf beginnt damit neu</translation>
    </message>
    <message>
        <source>Use the Adaptive Method</source>
        <translation>Adaptives Verfahren verwenden</translation>
    </message>
    <message>
        <source>Use Step %1</source>
        <translation>Schrittweite %1 verwenden</translation>
    </message>
</context>
<context>
    <name>SweepAxisFields</name>
    <message>
        <source>A number from 0 to 1e300 is needed.</source>
        <translation>Erforderlich ist eine Zahl von 0 bis 1e300.</translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation>Erforderlich ist eine Schrittweite von 0.001 bis 50 Zeiteinheiten.</translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation>Erforderlich ist eine Toleranz von 1e-14 bis 1e-2.</translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation>Erforderlich ist eine endliche Zahl, 0 oder größer.</translation>
    </message>
    <message>
        <source>The quantity to vary: the start values, a coefficient, the step or the adaptive method&apos;s tolerance</source>
        <translation>Die zu variierende Größe: die Startwerte, ein Koeffizient, die Schrittweite oder die Toleranz des adaptiven Verfahrens</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 von</translation>
    </message>
    <message>
        <source>The first value, in plain or scientific notation</source>
        <translation>Der erste Wert, in normaler oder wissenschaftlicher Schreibweise</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 bis</translation>
    </message>
    <message>
        <source>The last value; it may be below the first</source>
        <translation>Der letzte Wert; er darf kleiner als der erste sein</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 Läufe</translation>
    </message>
    <message>
        <source>How many values, both ends included</source>
        <translation>Wie viele Werte, beide Enden eingeschlossen</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>%1 spaced logarithmically</source>
        <translation>%1 logarithmisch abgestuft</translation>
    </message>
    <message>
        <source>Space the values by equal ratios instead of equal differences; both ends above 0</source>
        <translation>Die Werte in gleichen Verhältnissen statt in gleichen Differenzen abstufen; beide Enden über 0</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Logarithmic spacing needs values above 0.</source>
        <translation>Logarithmische Abstufung erfordert Werte über 0.</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Kaninchen zu Beginn</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Füchse zu Beginn</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>A finite number above 0 is needed.</source>
        <translation>Erforderlich ist eine endliche Zahl über 0.</translation>
    </message>
</context>
<context>
    <name>SweepPlotView</name>
    <message>
        <source>Save Sweep plot</source>
        <translation>Diagramm der Parameterstudie speichern</translation>
    </message>
    <message>
        <source>Save sweep plot…</source>
        <translation>Diagramm der Parameterstudie speichern…</translation>
    </message>
    <message>
        <source>Save the sweep plot</source>
        <translation>Das Diagramm der Parameterstudie speichern</translation>
    </message>
    <message>
        <source>Copy sweep plot</source>
        <translation>Diagramm der Parameterstudie kopieren</translation>
    </message>
    <message>
        <source>Copy the sweep plot</source>
        <translation>Das Diagramm der Parameterstudie kopieren</translation>
    </message>
    <message>
        <source>Sweep plot</source>
        <translation>Diagramm der Parameterstudie</translation>
    </message>
    <message>
        <source>Click a run&apos;s point or cell to make it the model and keep its run</source>
        <translation>Auf den Punkt oder die Zelle eines Laufs klicken, um seine Werte als Modell zu übernehmen und den Lauf aufzubewahren</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 über %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1: %2 runs, %3 with the figure defined.</source>
        <translation>%1: %2 Läufe, davon %3 mit definierter Kennzahl.</translation>
    </message>
</context>
<context>
    <name>SweepTable</name>
    <message>
        <source>end rabbits</source>
        <translation>Kaninchen am Ende</translation>
    </message>
    <message>
        <source>end foxes</source>
        <translation>Füchse am Ende</translation>
    </message>
    <message>
        <source>min rabbits</source>
        <translation>Kaninchen min.</translation>
    </message>
    <message>
        <source>max rabbits</source>
        <translation>Kaninchen max.</translation>
    </message>
    <message>
        <source>min foxes</source>
        <translation>Füchse min.</translation>
    </message>
    <message>
        <source>max foxes</source>
        <translation>Füchse max.</translation>
    </message>
    <message>
        <source>measured period</source>
        <translation>gemessene Periode</translation>
    </message>
    <message>
        <source>drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>half-step change</source>
        <translation>Änderung bei halber Schrittweite</translation>
    </message>
    <message>
        <source>rabbits</source>
        <translation>Kaninchen</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>Füchse</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>left range at step</source>
        <translation>Wertebereich verlassen bei Schritt</translation>
    </message>
</context>
<context>
    <name>SweepView</name>
    <message>
        <source>Save Sweep Table</source>
        <translation>Tabelle der Parameterstudie speichern</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>First parameter</source>
        <translation>Erster Parameter</translation>
    </message>
    <message>
        <source>Second parameter</source>
        <translation>Zweiter Parameter</translation>
    </message>
    <message>
        <source>&amp;First parameter</source>
        <translation>Erster Para&amp;meter</translation>
    </message>
    <message>
        <source>Sec&amp;ond parameter</source>
        <translation>&amp;Zweiter Parameter</translation>
    </message>
    <message>
        <source>Sweep a second parameter</source>
        <translation>Einen zweiten Parameter variieren</translation>
    </message>
    <message>
        <source>Vary a second quantity too: every pair of values is a run, shown as a colour map</source>
        <translation>Auch eine zweite Größe variieren: Jedes Wertepaar ist ein Lauf, dargestellt als Farbkarte</translation>
    </message>
    <message>
        <source>Figure shown</source>
        <translation>Angezeigte Kennzahl</translation>
    </message>
    <message>
        <source>The figure of each run that the plot shows</source>
        <translation>Die Kennzahl jedes Laufs, die das Diagramm zeigt</translation>
    </message>
    <message>
        <source>F&amp;igure</source>
        <translation>&amp;Kennzahl</translation>
    </message>
    <message>
        <source>Run Sw&amp;eep</source>
        <translation>Parameterstudie &amp;starten</translation>
    </message>
    <message>
        <source>Make a full run for every value of the grid, from the present model and start values</source>
        <translation>Für jeden Wert des Gitters einen vollen Lauf rechnen, ausgehend vom aktuellen Modell und den Startwerten</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>Stop the sweep; the runs done so far stay</source>
        <translation>Die Parameterstudie abbrechen; die bisher gerechneten Läufe bleiben erhalten</translation>
    </message>
    <message>
        <source>Sweep progress</source>
        <translation>Fortschritt der Parameterstudie</translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation>%v von %m Läufen</translation>
    </message>
    <message>
        <source>Sweep runs</source>
        <translation>Läufe der Parameterstudie</translation>
    </message>
    <message>
        <source>Each run of the sweep; Enter or a double click makes the run the model and keeps it</source>
        <translation>Jeder Lauf der Parameterstudie; Enter oder ein Doppelklick übernimmt den Lauf als Modell und bewahrt ihn auf</translation>
    </message>
    <message>
        <source>Use T&amp;his Run</source>
        <translation>Diesen Lauf über&amp;nehmen</translation>
    </message>
    <message>
        <source>Make the chosen run&apos;s values the model and start values, and keep its run</source>
        <translation>Die Werte des ausgewählten Laufs als Modell und Startwerte übernehmen und seinen Lauf aufbewahren</translation>
    </message>
    <message>
        <source>Sa&amp;ve Table…</source>
        <translation>Tabelle spei&amp;chern…</translation>
    </message>
    <message>
        <source>Save the sweep&apos;s runs as a CSV table, as the command line&apos;s --sweep-table writes it</source>
        <translation>Die Läufe der Parameterstudie als CSV-Tabelle speichern, so wie --sweep-table in der Befehlszeile sie schreibt</translation>
    </message>
    <message>
        <source>The second parameter must differ from the first.</source>
        <translation>Der zweite Parameter muss sich vom ersten unterscheiden.</translation>
    </message>
    <message>
        <source>Computing %1 runs…</source>
        <translation>%1 Läufe werden gerechnet…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation>Nach %1 von %2 Läufen durch einen Fehler abgebrochen.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation>Nach %1 von %2 Läufen abgebrochen.</translation>
    </message>
    <message>
        <source>%1 runs done.</source>
        <translation>%1 Läufe gerechnet.</translation>
    </message>
    <message>
        <source>Run %1 of the sweep is the model now, and its run is kept as #%2.</source>
        <translation>Lauf %1 der Parameterstudie ist jetzt das Modell, sein Lauf ist als #%2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>TableFormWords</name>
    <message>
        <source>Tabs between fields</source>
        <translation>Tabulatoren zwischen den Feldern</translation>
    </message>
    <message>
        <source>Semicolons between fields</source>
        <translation>Semikolons zwischen den Feldern</translation>
    </message>
    <message>
        <source>Commas between fields</source>
        <translation>Kommas zwischen den Feldern</translation>
    </message>
    <message>
        <source>no decimal marks</source>
        <translation>keine Dezimalzeichen</translation>
    </message>
    <message>
        <source>decimal commas</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>decimal points</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read as %2: should &quot;%3&quot; group thousands in this file, it means %4.</source>
        <translation>&quot;%1&quot; wird als %2 gelesen: Trennt &quot;%3&quot; in dieser Datei Tausender ab, bedeutet es %4.</translation>
    </message>
</context>
<context>
    <name>TimePlotView</name>
    <message>
        <source>Save Time plot</source>
        <translation>Zeitdiagramm speichern</translation>
    </message>
    <message>
        <source>Save time plot…</source>
        <translation>Zeitdiagramm speichern…</translation>
    </message>
    <message>
        <source>Save the time plot</source>
        <translation>Das Zeitdiagramm speichern</translation>
    </message>
    <message>
        <source>Copy time plot</source>
        <translation>Zeitdiagramm kopieren</translation>
    </message>
    <message>
        <source>Copy the time plot</source>
        <translation>Das Zeitdiagramm kopieren</translation>
    </message>
    <message>
        <source>Time plot of the populations</source>
        <translation>Zeitdiagramm der Populationen</translation>
    </message>
    <message>
        <source>Rabbits on the left scale and foxes on the right against time: the run in blue and maroon, kept runs in their own colours, their foxes dashed, and data opened as squares for the prey and triangles for the predator.</source>
        <translation>Kaninchen auf der linken Skala und Füchse auf der rechten über der Zeit: der Lauf in Blau und Weinrot, aufbewahrte Läufe in eigenen Farben, ihre Füchse gestrichelt, und geöffnete Daten als Quadrate für die Beute und Dreiecke für den Räuber.</translation>
    </message>
</context>
<context>
    <name>UnsavedLab</name>
    <message>
        <source>Save the lab&apos;s work as a session before closing?</source>
        <translation>Die Arbeit im Labor vor dem Schließen als Sitzung speichern?</translation>
    </message>
    <message>
        <source>The kept runs, the fit or the sweep have changed since a session was last saved or opened; closing without saving loses them.</source>
        <translation>Die aufbewahrten Läufe, die Anpassung oder die Parameterstudie haben sich geändert, seit zuletzt eine Sitzung gespeichert oder geöffnet wurde; wer ohne Speichern schließt, verliert sie.</translation>
    </message>
</context>
<context>
    <name>ZoomGestures</name>
    <message>
        <source>&lt;p&gt;Turn the mouse wheel to zoom in or out about the pointer, drag a box to zoom into it, and double-click to fit the view to the runs and the data again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Mausrad drehen, um um den Zeiger hinein- oder herauszuzoomen, einen Rahmen ziehen, um auf ihn zu zoomen, und doppelklicken, um die Ansicht wieder an die Läufe und die Daten anzupassen.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
