<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Takes a whole number from 0 to %1, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes %1, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes %1 or %2, not %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak the language CODE: de, en, es, fr, nl or pt_BR (default: the desktop&apos;s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a session: its start values, model, kept runs, data and fit; the other options change them. Given alone, or as FILE.veltrane, it opens in the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foxes at the start, 0 to 2000 (default 200).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbits at the start, 0 to 900000 (default 90000).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps to run, 0 to 32000 (default 32000, a full run).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How each step is computed: euler (the default), semi-implicit, heun, rk4 or rk45.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time units per step, 0.001 to 50 (default 5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a width from 0.001 to 50 time units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative tolerance of rk45, 1e-14 to 1e-2 (default 1e-10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbit growth a, per time unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predation b, per rabbit, fox and time unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fox gain c, per rabbit, fox and time unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fox death d, per time unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the numbers: .csv as CSV, others tab-separated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the graph; the extension chooses the format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the phase plane, in any graph format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the time plot, in any graph format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a report of the run as a PDF: the model, the pictures and every kept run&apos;s figures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the run&apos;s figures, one key: value a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts of prey and predator over time: a CSV or TSV file, or lynx-hare for the built-in series; phase planes and time plots show them over the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit a, b, c, d and the start values to the data, print them, then run the fitted model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit as --fit does, on the counts instead of their logarithms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit as --fit does, the start values held at the first counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instead of one run, a run for each of COUNT values of NAME (rabbits, foxes, a, b, c, d, step or tolerance) from FROM to TO; log:FROM for logarithmic spacing. Several make a grid, the first varying slowest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the sweep&apos;s figures, one CSV line per run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threads for the sweep&apos;s runs (default: one per core).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the K-th of N equal parts of the sweep&apos;s runs; the parts&apos; tables put together in order make the whole table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one file can go to standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs --data, the counts to fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one session opens at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an option; options begin with &quot;--&quot;, sessions end in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option; see veltrane --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a value: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes no value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: veltrane [OPTION]... [FILE.veltrane]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the foxes and rabbits without a window and saves the numbers, the graph, the pictures and a report. Without arguments, or with only a session and a language, the window opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model: dR/dt = a R - b R F, dF/dt = c R F - d F for R rabbits and F foxes, advanced in steps of a width by a method; without options, the program&apos;s own system in explicit Euler steps of 5 time units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph files: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. A file named - goes to standard output (a table tab-separated, a picture as PNG); -.EXT in EXT&apos;s format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Exit status: 0 when every file was written, 1 when one could not be,
2 for a command line it does not understand or data it cannot read
(nothing is then written).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweeps %1 or %2, not %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes for %1 %2, not %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes log spacing between values above 0, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes a COUNT from 1 to %1, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot go with --sweep, which writes its table alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes NAME=FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweeps %1 more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes %1 runs; a sweep makes at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes K/N, part K of N parts with K from 1 to N, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes a whole number from 1 to %1, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs --sweep to say which runs to make.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works only with --sweep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs --sweep-table FILE for its rows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataPanel</name>
    <message>
        <source>%1: %2 points from %3 to %4 (%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data files (*.csv *.tsv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts of prey and predator over time, shown over the runs and fitted to: a built-in series or a CSV or TSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a &amp;file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the data go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data: open a series to show it over the runs and fit the model to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>As fast as possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full run in 10 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full run in 30 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full run in 60 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltrane Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast the main window&apos;s run goes: at once, or slow enough to watch and pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run s&amp;peed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;weep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbit growth, ± its standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predation, ± its standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fox gain, ± its standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fox death, ± its standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start rabbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prey at the first time, ± its standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start foxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The predator at the first time, ± its standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sum of squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of the differences between model and counts, on the scale fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R² rabbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of the prey&apos;s variation the model explains, up to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R² foxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of the predator&apos;s variation the model explains, up to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iterations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solver&apos;s iterations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solver&apos;s words on how it ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain s&amp;quares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the counts themselves, which weighs the large counts more, instead of their logarithms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start values fi&amp;xed to the first row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the start values at the first row&apos;s counts and fit the coefficients alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit a, b, c, d and the start values to the data by least squares, while the windows go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use T&amp;hese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the fitted coefficients the model and the fitted start values the window&apos;s, and keep a run of them. The step and method stay: a step small beside the data&apos;s spacing follows the fitted model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit under way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value ± standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open data to fit the model to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitting… iteration %1, sum of squares %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fit was cancelled; nothing changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fit did not converge: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nothing changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converged after 1 iteration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converged after %1 iterations.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphFormats</name>
    <message>
        <source>Enhanced Metafile (*.emf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metafile (*.wmf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphMenu</name>
    <message>
        <source>Copy &amp;Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Numbers…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Gr&amp;aph…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Phase Plane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Veltrane Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptRunsPanel</name>
    <message>
        <source>Kept runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every run that ends, or is left after a step, is kept here, up to 12. A tick shows it in the pictures. Drift: how much the orbit grew. Half-step change: how far the run&apos;s end moves when the step is halved; small means the step is small enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A full run from the main window&apos;s start values with this model, at once, kept here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the chosen run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every kept run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save R&amp;uns…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save every kept run as one CSV table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left the range at step %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabFilesPanel</name>
    <message>
        <source>Veltrane session (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sess&amp;ion…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring back a saved session: the model, the start values, the kept runs, the data and the fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve Session…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this session&apos;s work to open again or send on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PDF to hand in: the model, the pictures and the kept runs&apos; figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the model is and how to read the figures (F1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltrane (model changed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to the start (t=0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the numbers as a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbits in blue, in thousands on the right scale, and foxes in maroon on the left scale, from time 0 to 160000. Its menu, on a right-click or the context-menu key or Shift+F10, copies the graph or the numbers, or opens the phase plane.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelPanel</name>
    <message>
        <source>Rabbit growth: how fast rabbits multiply without foxes, per time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predation: rabbits eaten per rabbit and fox, per time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fox gain: foxes born per rabbit and fox, per time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fox death: how fast foxes die without rabbits, per time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explicit Euler (euler)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-implicit Euler (semi-implicit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heun, second order (heun)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runge-Kutta, fourth order (rk4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive Dormand-Prince (rk45)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time units between two logged states, 0.001 to 50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integration method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How each step is computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative tolerance of the adaptive method, 1e-14 to 1e-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s own model: its coefficients, explicit Euler steps of 5 time units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The populations at which neither changes: d/c rabbits and a/b foxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The period of the true system&apos;s small orbits around the equilibrium, 2π/√(ad).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equilibrium: %1 rabbits, %2 foxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equilibrium: none (a coefficient is 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small-oscillation period: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 time units</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhasePlaneView</name>
    <message>
        <source>Save Phase plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save phase plane…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the phase plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy phase plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the phase plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase plane of the populations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Rabbits across, foxes up. The run&apos;s orbit is black; the true system&apos;s orbit through the same start, dashed in orange, is what an exact method would follow.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drift&lt;/b&gt;: how much the run&apos;s orbit grew over the run, in percent. The true system keeps to its orbit, so any drift is the method&apos;s.&lt;br&gt;&lt;b&gt;Measured period&lt;/b&gt;: the time between the run&apos;s last two rabbit peaks.&lt;br&gt;&lt;b&gt;True period&lt;/b&gt;: the time the true system takes once round its orbit through the start.&lt;br&gt;&lt;b&gt;Small-oscillation period&lt;/b&gt;: the period of small orbits close to the equilibrium, 2π/√(ad); larger orbits take longer.&lt;br&gt;&lt;b&gt;Half-step change&lt;/b&gt;: how far the run&apos;s end moves when the step is halved. Small means the step is small enough.&lt;br&gt;&lt;b&gt;Equilibrium&lt;/b&gt;: the populations at which neither changes.&lt;/p&gt;&lt;p&gt;Data opened in the Explorer show as crosses where both counts were observed.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbits across, foxes up: the run&apos;s orbit around the equilibrium, and the true system&apos;s orbit dashed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>explicit Euler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semi-implicit (symplectic) Euler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heun&apos;s method, second order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classic Runge-Kutta, fourth order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adaptive Dormand-Prince 5(4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dR/dt = a R - b R F and dF/dt = c R F - d F, for R rabbits and F foxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a, rabbit growth: %1 per time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b, predation: %1 per fox and time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c, fox gain: %1 per rabbit and time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d, fox death: %1 per time unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method: %1, steps of %2 time units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, relative tolerance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No run is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periods in time units. Drift: how much a run&apos;s orbit grew; the true system keeps to its orbit. Half-step change: how far a run&apos;s end moves when its step is halved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fit to the data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start rabbits: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start foxes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum of squares: %1; R² rabbits %2, foxes %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converged in %1 iterations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not converge (%1 iterations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltrane report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phase plane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name cannot hold. Remove it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file or folder name in it is longer than the %1 bytes the system takes. Choose a shorter name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole path is longer than the %1 bytes the system takes. Choose a shorter name or a folder nearer the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The folder does not exist. Check the path and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionText</name>
    <message>
        <source>must be an object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a number or null.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be true or false.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names no method: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1 runs; at most %2 are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is another run&apos;s number too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a count, 0 or more, or null.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be [time, rabbits, foxes].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must come after the point before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must hold three points at least.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be &quot;logarithms&quot; or &quot;plain&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is no session file: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>must be a whole number, 1 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was saved by a newer Veltrane (session format %1); this one reads format %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is larger than a session file can be.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SweepAxisFields</name>
    <message>
        <source>A number from 0 to 1e300 is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quantity to vary: the start values, a coefficient, the step or the adaptive method&apos;s tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first value, in plain or scientific notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last value; it may be below the first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many values, both ends included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spaced logarithmically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space the values by equal ratios instead of equal differences; both ends above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithmic spacing needs values above 0.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SweepPlotView</name>
    <message>
        <source>Save Sweep plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sweep plot…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the sweep plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy sweep plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the sweep plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a run&apos;s point or cell to make it the model and keep its run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 runs, %3 with the figure defined.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SweepView</name>
    <message>
        <source>Save Sweep Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sec&amp;ond parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep a second parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vary a second quantity too: every pair of values is a run, shown as a colour map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figure of each run that the plot shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;igure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Sw&amp;eep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a full run for every value of the grid, from the present model and start values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the sweep; the runs done so far stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweep runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each run of the sweep; Enter or a double click makes the run the model and keeps it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use T&amp;his Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the chosen run&apos;s values the model and start values, and keep its run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve Table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the sweep&apos;s runs as a CSV table, as the command line&apos;s --sweep-table writes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second parameter must differ from the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing %1 runs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run %1 of the sweep is the model now, and its run is kept as #%2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePlotView</name>
    <message>
        <source>Save Time plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save time plot…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the time plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy time plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the time plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time plot of the populations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbits on the left scale and foxes on the right against time: the run in blue and maroon, kept runs in their own colours, their foxes dashed, and data opened as squares for the prey and triangles for the predator.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
