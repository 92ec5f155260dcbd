<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Takes a whole number from 0 to %1, not %2.</source>
        <translation>Verwacht een geheel getal van 0 tot en met %1, niet %2.</translation>
    </message>
    <message>
        <source>Takes %1, not %2.</source>
        <translation>Verwacht %1, niet %2.</translation>
    </message>
    <message>
        <source>Takes %1 or %2, not %3.</source>
        <translation>Verwacht %1 of %2, niet %3.</translation>
    </message>
    <message>
        <source>Needs a file name.</source>
        <translation>Vereist een bestandsnaam.</translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation>een eindig getal, 0 of groter</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulptekst tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en stoppen.</translation>
    </message>
    <message>
        <source>Speak the language CODE: de, en, es, fr, nl or pt_BR (default: the desktop&apos;s).</source>
        <translation>De taal CODE gebruiken: de, en, es, fr, nl of pt_BR (standaard: die van het bureaublad).</translation>
    </message>
    <message>
        <source>Open a session: its start values, model, run length, kept runs, data and fit; the other options change them. Given alone, or as FILE.veltrane, it opens in the window.</source>
        <translation>Een sessie openen: haar startwaarden, model, simulatieduur, bewaarde simulaties, gegevens en fit; de andere opties wijzigen die. Zonder andere opties, of als FILE.veltrane, opent ze in het venster.</translation>
    </message>
    <message>
        <source>Foxes at the start, 0 to 2000 (default 200).</source>
        <translation>Vossen bij de start, 0 tot 2000 (standaard 200).</translation>
    </message>
    <message>
        <source>Rabbits at the start, 0 to 900000 (default 90000).</source>
        <translation>Konijnen bij de start, 0 tot 900000 (standaard 90000).</translation>
    </message>
    <message>
        <source>Steps to run, 0 to 32000 (default 32000, a full run).</source>
        <translation>Aantal stappen, 0 tot 32000 (standaard 32000, een volledige simulatie).</translation>
    </message>
    <message>
        <source>How each step is computed: euler (the default), semi-implicit, heun, rk4 or rk45.</source>
        <translation>Hoe elke stap wordt berekend: euler (standaard), semi-implicit, heun, rk4 of rk45.</translation>
    </message>
    <message>
        <source>Time units per step, 0.001 to 50 (default 5).</source>
        <translation>Tijdseenheden per stap, 0.001 tot 50 (standaard 5).</translation>
    </message>
    <message>
        <source>a width from 0.001 to 50 time units</source>
        <translation>een stapgrootte van 0.001 tot 50 tijdseenheden</translation>
    </message>
    <message>
        <source>Relative tolerance of rk45, 1e-14 to 1e-2 (default 1e-10).</source>
        <translation>Relatieve tolerantie van rk45, 1e-14 tot 1e-2 (standaard 1e-10).</translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation>een tolerantie van 1e-14 tot 1e-2</translation>
    </message>
    <message>
        <source>Save the numbers: .csv as CSV, others tab-separated.</source>
        <translation>De getallen opslaan: .csv als CSV, andere gescheiden door tabs.</translation>
    </message>
    <message>
        <source>Save the graph; the extension chooses the format.</source>
        <translation>De grafiek opslaan; de extensie bepaalt het formaat.</translation>
    </message>
    <message>
        <source>Save the phase plane, in any graph format.</source>
        <translation>Het fasevlak opslaan, in elk grafiekformaat.</translation>
    </message>
    <message>
        <source>Save the time plot, in any graph format.</source>
        <translation>De tijdgrafiek opslaan, in elk grafiekformaat.</translation>
    </message>
    <message>
        <source>Print the run&apos;s figures, one key: value a line.</source>
        <translation>De kengetallen van de simulatie tonen, per regel één sleutel: waarde.</translation>
    </message>
    <message>
        <source>Counts of prey and predator over time: a CSV or TSV file, or lynx-hare for the built-in series; phase planes and time plots show them over the run.</source>
        <translation>Tellingen van prooi en roofdier in de tijd: een CSV- of TSV-bestand, of lynx-hare voor de ingebouwde reeks; fasevlakken en tijdgrafieken tonen ze samen met de simulatie.</translation>
    </message>
    <message>
        <source>Fit as --fit does, on the counts instead of their logarithms.</source>
        <translation>Fitten zoals --fit, op de tellingen zelf in plaats van hun logaritmen.</translation>
    </message>
    <message>
        <source>Fit as --fit does, the start values held at the first counts.</source>
        <translation>Fitten zoals --fit, met de startwaarden vast op de eerste tellingen.</translation>
    </message>
    <message>
        <source>Instead of one run, a run for each of COUNT values of NAME (rabbits, foxes, a, b, c, d, step or tolerance) from FROM to TO; log:FROM for logarithmic spacing. Several make a grid, the first varying slowest.</source>
        <translation>In plaats van één simulatie een simulatie voor elk van COUNT waarden van NAME (rabbits, foxes, a, b, c, d, step of tolerance) van FROM tot TO; log:FROM voor logaritmische verdeling. Meerdere vormen een rooster, waarbij de eerste het langzaamst varieert.</translation>
    </message>
    <message>
        <source>Save the sweep&apos;s figures, one CSV line per run.</source>
        <translation>De kengetallen van de scan opslaan, één CSV-regel per simulatie.</translation>
    </message>
    <message>
        <source>Threads for the sweep&apos;s runs (default: one per core).</source>
        <translation>Threads voor de simulaties van de scan (standaard: één per kern).</translation>
    </message>
    <message>
        <source>Only the K-th of N equal parts of the sweep&apos;s runs; the parts&apos; tables put together in order make the whole table.</source>
        <translation>Alleen het K-de van N gelijke delen van de simulaties van de scan; de tabellen van de delen vormen, op volgorde samengevoegd, de hele tabel.</translation>
    </message>
    <message>
        <source>Only one file can go to standard output.</source>
        <translation>Slechts één bestand kan naar de standaarduitvoer.</translation>
    </message>
    <message>
        <source>Needs --data, the counts to fit.</source>
        <translation>Vereist --data, de tellingen om aan te fitten.</translation>
    </message>
    <message>
        <source>Only one session opens at a time.</source>
        <translation>Er kan maar één sessie tegelijk open.</translation>
    </message>
    <message>
        <source>Given more than once.</source>
        <translation>Meer dan eens opgegeven.</translation>
    </message>
    <message>
        <source>Not an option; options begin with &quot;--&quot;, sessions end in &quot;%1&quot;.</source>
        <translation>Geen optie; opties beginnen met &quot;--&quot;, sessies eindigen op &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option; see veltrane --help.</source>
        <translation>Onbekende optie; zie veltrane --help.</translation>
    </message>
    <message>
        <source>Needs a value: %1.</source>
        <translation>Vereist een waarde: %1.</translation>
    </message>
    <message>
        <source>Takes no value.</source>
        <translation>Verwacht geen waarde.</translation>
    </message>
    <message>
        <source>Usage: veltrane [OPTION]... [FILE.veltrane]
</source>
        <translation>Gebruik: veltrane [OPTION]... [FILE.veltrane]
</translation>
    </message>
    <message>
        <source>Runs the foxes and rabbits without a window and saves the numbers, the graph, the pictures and a report. Without arguments, or with only a session and a language, the window opens.</source>
        <translation>Rekent de vossen en konijnen door zonder venster en slaat de getallen, de grafiek, het fasevlak, de tijdgrafiek en een verslag op. Zonder argumenten, of met alleen een sessie en een taal, opent het venster.</translation>
    </message>
    <message>
        <source>The model: dR/dt = a R - b R F, dF/dt = c R F - d F for R rabbits and F foxes, advanced in steps of a width by a method; without options, the program&apos;s own system in explicit Euler steps of 5 time units.</source>
        <translation>Het model: dR/dt = a R - b R F, dF/dt = c R F - d F voor R konijnen en F vossen, doorgerekend in stappen van een stapgrootte volgens een methode; zonder opties het eigen systeem van het programma in expliciete Euler-stappen van 5 tijdseenheden.</translation>
    </message>
    <message>
        <source>Graph files: </source>
        <translation>Grafiekbestanden: </translation>
    </message>
    <message>
        <source>. A file named - goes to standard output (a table tab-separated, a picture as PNG); -.EXT in EXT&apos;s format.</source>
        <translation>. Een bestand met de naam - gaat naar de standaarduitvoer (een tabel gescheiden door tabs, een afbeelding als PNG); -.EXT in het formaat van EXT.</translation>
    </message>
    <message>
        <source>

Options:
</source>
        <translation>

Opties:
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when every file was written, 1 when one could not be,
2 for a command line it does not understand or data it cannot read
(nothing is then written).
</source>
        <translation>
Afsluitstatus: 0 als elk bestand is geschreven, 1 als er een niet kon worden
geschreven, 2 bij een onbegrepen opdrachtregel of onleesbare gegevens
(dan wordt niets geschreven).
</translation>
    </message>
    <message>
        <source>Sweeps %1 or %2, not %3.</source>
        <translation>Varieert %1 of %2, niet %3.</translation>
    </message>
    <message>
        <source>Takes for %1 %2, not %3.</source>
        <translation>Verwacht voor %1 %2, niet %3.</translation>
    </message>
    <message>
        <source>Takes log spacing between values above 0, not %1.</source>
        <translation>Logaritmische verdeling vereist waarden boven 0, niet %1.</translation>
    </message>
    <message>
        <source>Takes a COUNT from 1 to %1, not %2.</source>
        <translation>Verwacht een COUNT van 1 tot en met %1, niet %2.</translation>
    </message>
    <message>
        <source>Cannot go with --sweep, which writes its table alone.</source>
        <translation>Gaat niet samen met --sweep, dat alleen zijn eigen tabel schrijft.</translation>
    </message>
    <message>
        <source>Takes NAME=FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, not %1.</source>
        <translation>Verwacht NAME=FROM:TO:COUNT of NAME=log:FROM:TO:COUNT, niet %1.</translation>
    </message>
    <message>
        <source>Sweeps %1 more than once.</source>
        <translation>Varieert %1 meer dan eens.</translation>
    </message>
    <message>
        <source>Makes %1 runs; a sweep makes at most %2.</source>
        <translation>Levert %1 simulaties op; een scan doet er hoogstens %2.</translation>
    </message>
    <message>
        <source>Takes K/N, part K of N parts with K from 1 to N, not %1.</source>
        <translation>Verwacht K/N, deel K van N delen met K van 1 tot en met N, niet %1.</translation>
    </message>
    <message>
        <source>Takes a whole number from 1 to %1, not %2.</source>
        <translation>Verwacht een geheel getal van 1 tot en met %1, niet %2.</translation>
    </message>
    <message>
        <source>Needs --sweep to say which runs to make.</source>
        <translation>Vereist --sweep, dat aangeeft welke simulaties er worden gedaan.</translation>
    </message>
    <message>
        <source>Works only with --sweep.</source>
        <translation>Werkt alleen met --sweep.</translation>
    </message>
    <message>
        <source>Needs --sweep-table FILE for its rows.</source>
        <translation>Vereist --sweep-table FILE voor zijn rijen.</translation>
    </message>
    <message>
        <source>a number from 0 to 1e300</source>
        <translation>een getal van 0 tot 1e300</translation>
    </message>
    <message>
        <source>Holds a line break, a tab or another control character, which a file name cannot hold.</source>
        <translation>Bevat een regeleinde, een tab of een ander stuurteken, dat een bestandsnaam niet kan bevatten.</translation>
    </message>
    <message>
        <source>Has a file or folder name longer than the %1 bytes the system takes.</source>
        <translation>Bevat een bestands- of mapnaam die langer is dan de %1 bytes die het systeem aanneemt.</translation>
    </message>
    <message>
        <source>Is longer than the %1 bytes the system takes for a path.</source>
        <translation>Is langer dan de %1 bytes die het systeem voor een pad aanneemt.</translation>
    </message>
    <message>
        <source>The run left the range at step %1 (time %2): %3; what is written ends at step %4.</source>
        <translation>De simulatie is bij stap %1 (tijd %2) buiten het bereik geraakt: %3; wat wordt geschreven, eindigt bij stap %4.</translation>
    </message>
    <message>
        <source>Takes a name of 1 to %1 characters on one line, not %2.</source>
        <translation>Verwacht een naam van 1 tot en met %1 tekens op één regel, niet %2.</translation>
    </message>
    <message>
        <source>What the model&apos;s time counts in, as the axes and figures name it (default: time units); with --fit, the data&apos;s unit unless this names one.</source>
        <translation>Waarin de tijd van het model telt, zoals de assen en kengetallen die noemen (standaard: tijdseenheden); met --fit die van de gegevens, tenzij deze optie er een noemt.</translation>
    </message>
    <message>
        <source>Takes %1 or %2, separated by commas, not %3.</source>
        <translation>Verwacht %1 of %2, gescheiden door komma&apos;s, niet %3.</translation>
    </message>
    <message>
        <source>Save a report of the run as a PDF: the model, the pictures, the figures of the runs they show, the fit and a session&apos;s sweep.</source>
        <translation>Een verslag van de simulatie als PDF opslaan: het model, de grafieken, de kengetallen van de simulaties die ze tonen, de fit en de scan van een sessie.</translation>
    </message>
    <message>
        <source>What each report holds after the model: any of pictures, runs (the runs the pictures show, with their figures), fit and sweep (a session&apos;s), separated by commas (default: all); a part with nothing to show is left out.</source>
        <translation>Wat elk verslag na het model bevat: een keuze uit pictures (grafieken), runs (de simulaties die de grafieken tonen, met hun kengetallen), fit en sweep (de scan van een sessie), gescheiden door komma&apos;s (standaard: alle); een onderdeel zonder inhoud vervalt.</translation>
    </message>
    <message>
        <source>Works only with --report.</source>
        <translation>Werkt alleen met --report.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 has no parameter %2; its parameters are %3.</source>
        <translation>%1 heeft geen parameter %2; zijn parameters zijn %3.</translation>
    </message>
    <message>
        <source>a finite number above 0</source>
        <translation>een eindig getal boven 0</translation>
    </message>
    <message>
        <source>Takes SYMBOL=VALUE, not %1.</source>
        <translation>Verwacht SYMBOOL=WAARDE, niet %1.</translation>
    </message>
    <message>
        <source>The model to run: lotka-volterra (the default), logistic-prey, rosenzweig-macarthur, holling-iii, beddington-deangelis or leslie-gower, with its own defaults; see --list-models.</source>
        <translation>Het model dat loopt: lotka-volterra (de standaard), logistic-prey, rosenzweig-macarthur, holling-iii, beddington-deangelis of leslie-gower, met zijn eigen standaardwaarden; zie --list-models.</translation>
    </message>
    <message>
        <source>Set a parameter of the model by its symbol, as --list-models names them (--set K=500000).</source>
        <translation>Zet een parameter van het model via zijn symbool, zoals --list-models ze noemt (--set K=500000).</translation>
    </message>
    <message>
        <source>List the models with their equations, parameters and defaults, and exit.</source>
        <translation>Toon de modellen met hun vergelijkingen, parameters en standaardwaarden, en stop.</translation>
    </message>
    <message>
        <source>Fit the model&apos;s parameters and the start values to the data, print them, then run the fitted model over the data&apos;s span, by rk45 at the data&apos;s spacing or finer, unless --method, --step or --steps say otherwise.</source>
        <translation>De parameters van het model en de startwaarden aan de gegevens aanpassen, ze tonen en dan het aangepaste model over de tijdspanne van de gegevens doorrekenen, met rk45 op de afstand van de gegevens of fijner, tenzij --method, --step of --steps iets anders zeggen.</translation>
    </message>
    <message>
        <source>Fit as --fit does, the values LIST names held as given: parameters of the model by their symbols, rabbits and foxes for the start values, separated by commas.</source>
        <translation>Aanpassen zoals --fit, met de waarden die LIST noemt vastgehouden zoals gegeven: parameters van het model met hun symbolen, rabbits en foxes voor de startwaarden, gescheiden door komma&apos;s.</translation>
    </message>
</context>
<context>
    <name>DataPanel</name>
    <message>
        <source>%1: %2 points from %3 to %4 (%5)</source>
        <translation>%1: %2 punten van %3 tot %4 (%5)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Open Data</source>
        <translation>Gegevens openen</translation>
    </message>
    <message>
        <source>Data files (*.csv *.tsv *.txt)</source>
        <translation>Gegevensbestanden (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>&amp;Open Data…</source>
        <translation>Gegevens &amp;openen…</translation>
    </message>
    <message>
        <source>Counts of prey and predator over time, shown over the runs and fitted to: a built-in series or a CSV or TSV file</source>
        <translation>Tellingen van prooi en roofdier in de tijd, getoond samen met de simulaties en om het model aan te fitten: een ingebouwde reeks of een CSV- of TSV-bestand</translation>
    </message>
    <message>
        <source>From a &amp;file…</source>
        <translation>Uit een &amp;bestand…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>Wiss&amp;en</translation>
    </message>
    <message>
        <source>Let the data go</source>
        <translation>De geopende gegevens sluiten</translation>
    </message>
    <message>
        <source>No data: open a series to show it over the runs and fit the model to it.</source>
        <translation>Geen gegevens: open een reeks om die samen met de simulaties te tonen en het model eraan te fitten.</translation>
    </message>
</context>
<context>
    <name>DataSeries</name>
    <message>
        <source>Lynx and hare, 1900–1920</source>
        <translation>Lynx en haas, 1900–1920</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>konijn</translation>
    </message>
    <message>
        <source>rabbits</source>
        <translation>konijnen</translation>
    </message>
    <message>
        <source>hare</source>
        <translation>haas</translation>
    </message>
    <message>
        <source>hares</source>
        <translation>hazen</translation>
    </message>
    <message>
        <source>prey</source>
        <translation>prooi</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>vos</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>vossen</translation>
    </message>
    <message>
        <source>lynx</source>
        <translation>lynx</translation>
    </message>
    <message>
        <source>predator</source>
        <translation>roofdier</translation>
    </message>
    <message>
        <source>predators</source>
        <translation>roofdieren</translation>
    </message>
    <message>
        <source>years</source>
        <translation>jaren</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>tijdseenheden</translation>
    </message>
    <message>
        <source>thousands of pelts</source>
        <translation>duizenden pelzen</translation>
    </message>
    <message>
        <source>time unit</source>
        <translation>tijdseenheid</translation>
    </message>
    <message>
        <source>year</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>months</source>
        <translation>maanden</translation>
    </message>
    <message>
        <source>month</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>weken</translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uren</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>generations</source>
        <translation>generaties</translation>
    </message>
    <message>
        <source>generation</source>
        <translation>generatie</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>That name is a pipe, not a file</source>
        <translation>Die naam is een pipe, geen bestand</translation>
    </message>
    <message>
        <source>That name is a socket, not a file</source>
        <translation>Die naam is een socket, geen bestand</translation>
    </message>
    <message>
        <source>Is closed</source>
        <translation>Is gesloten</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet aanmaken. %2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Fout bij bereikcontrole</translation>
    </message>
    <message>
        <source>No folder can keep the old contents while the file is rewritten</source>
        <translation>Geen map kan de oude inhoud bewaren terwijl het bestand opnieuw wordt geschreven</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>As fast as possible</source>
        <translation>Zo snel mogelijk</translation>
    </message>
    <message>
        <source>Full run in 10 seconds</source>
        <translation>Volledige simulatie in 10 seconden</translation>
    </message>
    <message>
        <source>Full run in 30 seconds</source>
        <translation>Volledige simulatie in 30 seconden</translation>
    </message>
    <message>
        <source>Full run in 60 seconds</source>
        <translation>Volledige simulatie in 60 seconden</translation>
    </message>
    <message>
        <source>Veltrane Explorer</source>
        <translation>Veltrane Verkenner</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Simulatiesnelheid</translation>
    </message>
    <message>
        <source>How fast the main window&apos;s run goes: at once, or slow enough to watch and pause</source>
        <translation>Hoe snel de simulatie in het hoofdvenster loopt: in één keer, of langzaam genoeg om te volgen en te pauzeren</translation>
    </message>
    <message>
        <source>Run s&amp;peed</source>
        <translation>Simulatiesnel&amp;heid</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Weergaven</translation>
    </message>
    <message>
        <source>&amp;Runs</source>
        <translation>Simu&amp;laties</translation>
    </message>
    <message>
        <source>S&amp;weep</source>
        <translation>Parameters&amp;can</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Eén stap</translation>
    </message>
    <message>
        <source>Advance the main window&apos;s run by one step, pausing it if it goes on, and show the step in the phase plane as an arrow along the tangent at its start: the step explicit Euler takes</source>
        <translation>De simulatie van het hoofdvenster één stap verder zetten, na haar te pauzeren als ze loopt, en de stap in het fasevlak tonen als een pijl langs de raaklijn aan haar begin: de stap die expliciete Euler zet</translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <source>start rabbits</source>
        <translation>konijnen bij start</translation>
    </message>
    <message>
        <source>The prey at the first time, ± its standard error</source>
        <translation>De prooi op het eerste tijdstip, ± de standaardfout</translation>
    </message>
    <message>
        <source>start foxes</source>
        <translation>vossen bij start</translation>
    </message>
    <message>
        <source>The predator at the first time, ± its standard error</source>
        <translation>Het roofdier op het eerste tijdstip, ± de standaardfout</translation>
    </message>
    <message>
        <source>sum of squares</source>
        <translation>kwadratensom</translation>
    </message>
    <message>
        <source>Of the differences between model and counts, on the scale fitted</source>
        <translation>Van de verschillen tussen model en tellingen, op de gefitte schaal</translation>
    </message>
    <message>
        <source>R² rabbits</source>
        <translation>R² konijnen</translation>
    </message>
    <message>
        <source>How much of the prey&apos;s variation the model explains, up to 1</source>
        <translation>Hoeveel van de variatie van de prooi het model verklaart, tot 1</translation>
    </message>
    <message>
        <source>R² foxes</source>
        <translation>R² vossen</translation>
    </message>
    <message>
        <source>How much of the predator&apos;s variation the model explains, up to 1</source>
        <translation>Hoeveel van de variatie van het roofdier het model verklaart, tot 1</translation>
    </message>
    <message>
        <source>iterations</source>
        <translation>iteraties</translation>
    </message>
    <message>
        <source>The solver&apos;s iterations</source>
        <translation>De iteraties van het algoritme</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>uitkomst</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Plain s&amp;quares</source>
        <translation>Gewone &amp;kwadraten</translation>
    </message>
    <message>
        <source>Fit the counts themselves, which weighs the large counts more, instead of their logarithms</source>
        <translation>De tellingen zelf fitten in plaats van hun logaritmen; dan wegen de grote tellingen zwaarder</translation>
    </message>
    <message>
        <source>Start values fi&amp;xed to the first row</source>
        <translation>Startwaarden vast op de eerste &amp;rij</translation>
    </message>
    <message>
        <source>Hold the start values at the first row&apos;s counts and fit the coefficients alone</source>
        <translation>De startwaarden vasthouden op de tellingen van de eerste rij en alleen de coëfficiënten fitten</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Fitten</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Stop the fit</source>
        <translation>De fit stoppen</translation>
    </message>
    <message>
        <source>Use T&amp;hese</source>
        <translation>Deze &amp;gebruiken</translation>
    </message>
    <message>
        <source>Fit under way</source>
        <translation>Bezig met fitten</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Gefit</translation>
    </message>
    <message>
        <source>Value ± standard error</source>
        <translation>Waarde ± standaardfout</translation>
    </message>
    <message>
        <source>Fit result</source>
        <translation>Fitresultaat</translation>
    </message>
    <message>
        <source>Open data to fit the model to.</source>
        <translation>Open gegevens om het model aan te fitten.</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Bezig met fitten…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Bezig met annuleren…</translation>
    </message>
    <message>
        <source>Fitting… iteration %1, sum of squares %2</source>
        <translation>Bezig met fitten… iteratie %1, kwadratensom %2</translation>
    </message>
    <message>
        <source>The fit was cancelled; nothing changed.</source>
        <translation>De fit is geannuleerd; er is niets veranderd.</translation>
    </message>
    <message>
        <source>The fit did not converge: </source>
        <translation>De fit is niet geconvergeerd: </translation>
    </message>
    <message>
        <source> Nothing changed.</source>
        <translation> Er is niets veranderd.</translation>
    </message>
    <message>
        <source>Converged after 1 iteration.</source>
        <translation>Geconvergeerd na 1 iteratie.</translation>
    </message>
    <message>
        <source>Converged after %1 iterations.</source>
        <translation>Geconvergeerd na %1 iteraties.</translation>
    </message>
    <message>
        <source>Use These set the adaptive method and steps of %1 %2, as the data call for.</source>
        <translation>‘Deze gebruiken’ heeft de adaptieve methode en stappen van %1 %2 ingesteld, zoals de gegevens vragen.</translation>
    </message>
    <message>
        <source>Use These set the adaptive method; the step chosen stays.</source>
        <translation>‘Deze gebruiken’ heeft de adaptieve methode ingesteld; de gekozen stapgrootte blijft.</translation>
    </message>
    <message>
        <source>Use These set steps of %1 %2; the method chosen stays.</source>
        <translation>‘Deze gebruiken’ heeft stappen van %1 %2 ingesteld; de gekozen methode blijft.</translation>
    </message>
    <message>
        <source>The method and step chosen stay.</source>
        <translation>De gekozen methode en stapgrootte blijven.</translation>
    </message>
    <message>
        <source>A full run of %1 steps covers %2 %3, the data&apos;s %4 and more.</source>
        <translation>Een volledige simulatie van %1 stappen beslaat %2 %3, de %4 van de gegevens en meer.</translation>
    </message>
    <message>
        <source>A full run of %1 steps covers %2 %3, short of the data&apos;s %4: a wider step covers them.</source>
        <translation>Een volledige simulatie van %1 stappen beslaat %2 %3, minder dan de %4 van de gegevens: een grotere stap beslaat ze.</translation>
    </message>
    <message>
        <source>Make the fitted coefficients the model and the fitted start values the window&apos;s, and keep a run of them. A method and step still the program&apos;s own become the adaptive method in steps a full run of which covers the data; chosen ones stay.</source>
        <translation>De aangepaste coëfficiënten tot het model en de aangepaste startwaarden tot die van het venster maken, en een simulatie ermee bewaren. Een methode en stapgrootte die nog die van het programma zijn, worden de adaptieve methode in stappen waarmee een volledige simulatie de gegevens beslaat; gekozen blijven.</translation>
    </message>
    <message>
        <source>The fit stopped on an error; nothing changed.</source>
        <translation>De fit is door een fout gestopt; er is niets veranderd.</translation>
    </message>
    <message>
        <source>How the solver ended, in its own words in the hint</source>
        <translation>Hoe het algoritme eindigde; in zijn eigen woorden in de tip</translation>
    </message>
    <message>
        <source>&amp;Copy Exact Values</source>
        <translation>Exacte waarden &amp;kopiëren</translation>
    </message>
    <message>
        <source>Fit the model&apos;s parameters not held and the start values to the data by least squares, while the windows go on</source>
        <translation>De niet vastgehouden parameters van het model en de startwaarden met de kleinste kwadraten aan de gegevens aanpassen, terwijl de vensters bruikbaar blijven</translation>
    </message>
    <message>
        <source>A parameter checked is held at the model&apos;s value, not fitted</source>
        <translation>Een aangevinkte parameter blijft op de waarde van het model en wordt niet aangepast</translation>
    </message>
    <message>
        <source>%1, ± its standard error</source>
        <translation>%1, ± de standaardfout</translation>
    </message>
</context>
<context>
    <name>FitVerdict</name>
    <message>
        <source>Settled: a further step lowers the sum of squares by next to nothing.</source>
        <translation>Gestabiliseerd: een verdere stap verlaagt de kwadratensom nauwelijks nog.</translation>
    </message>
    <message>
        <source>Settled at a minimum: no small change of the values lowers the sum of squares.</source>
        <translation>Gestabiliseerd in een minimum: geen kleine verandering van de waarden verlaagt de kwadratensom.</translation>
    </message>
    <message>
        <source>Settled: a further step changes the fitted values by next to nothing.</source>
        <translation>Gestabiliseerd: een verdere stap verandert de gefitte waarden nauwelijks nog.</translation>
    </message>
    <message>
        <source>The solver reached its limit of iterations before the values settled.</source>
        <translation>Het algoritme bereikte zijn maximale aantal iteraties voordat de waarden stabiliseerden.</translation>
    </message>
    <message>
        <source>The fit was stopped before it settled.</source>
        <translation>De fit is gestopt voordat hij stabiliseerde.</translation>
    </message>
    <message>
        <source>The model could not be computed at the values the solver tried.</source>
        <translation>Het model kon niet worden berekend met de waarden die het algoritme probeerde.</translation>
    </message>
    <message>
        <source>The fit&apos;s solver cannot be loaded: %1</source>
        <translation>Het algoritme van de fit kan niet worden geladen: %1</translation>
    </message>
</context>
<context>
    <name>GraphExportText</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>a name without an extension</source>
        <translation>een naam zonder extensie</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; file</source>
        <translation>een &quot;%1&quot;-bestand</translation>
    </message>
    <message>
        <source>The graph cannot be saved as %1. Choose a name ending in %2</source>
        <translation>De grafiek kan niet worden opgeslagen als %1. Kies een naam die eindigt op %2</translation>
    </message>
</context>
<context>
    <name>GraphFormats</name>
    <message>
        <source>Enhanced Metafile (*.emf)</source>
        <translation>Enhanced Metafile (*.emf)</translation>
    </message>
    <message>
        <source>Metafile (*.wmf)</source>
        <translation>Metafile (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>JPEG-afbeelding (*.jpg)</translation>
    </message>
    <message>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation>CompuServe GIF-afbeelding (*.gif)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG-afbeelding (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
</context>
<context>
    <name>GraphMenu</name>
    <message>
        <source>Copy &amp;Graph</source>
        <translation>Grafiek &amp;kopiëren</translation>
    </message>
    <message>
        <source>Copy &amp;Numbers</source>
        <translation>&amp;Getallen kopiëren</translation>
    </message>
    <message>
        <source>&amp;Save Numbers…</source>
        <translation>Getallen &amp;opslaan…</translation>
    </message>
    <message>
        <source>Save Gr&amp;aph…</source>
        <translation>Grafiek op&amp;slaan…</translation>
    </message>
    <message>
        <source>Ex&amp;plorer</source>
        <translation>&amp;Verkenner</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Vo&amp;lledig scherm</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Help bij Veltrane</translation>
    </message>
</context>
<context>
    <name>KeptRunLabel</name>
    <message>
        <source>, tolerance %1</source>
        <translation>, tolerantie %1</translation>
    </message>
    <message>
        <source>%1, step %2, %3 rabbits, %4 foxes</source>
        <translation>%1, stapgrootte %2, %3 konijnen, %4 vossen</translation>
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
        <translation>Bewaarde simulaties</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Simulaties opslaan</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-bestand (*.csv)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulatie</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Measured period</source>
        <translation>Gemeten periode</translation>
    </message>
    <message>
        <source>True period</source>
        <translation>Exacte periode</translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation>Verschil bij halve stap</translation>
    </message>
    <message>
        <source>&amp;Run Now</source>
        <translation>&amp;Nu simuleren</translation>
    </message>
    <message>
        <source>A full run from the main window&apos;s start values with this model, at once, kept here</source>
        <translation>Een volledige simulatie vanaf de startwaarden van het hoofdvenster met dit model, in één keer, hier bewaard</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Remove the chosen run</source>
        <translation>De gekozen simulatie verwijderen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Remove every kept run</source>
        <translation>Alle bewaarde simulaties verwijderen</translation>
    </message>
    <message>
        <source>Save R&amp;uns…</source>
        <translation>Sim&amp;ulaties opslaan…</translation>
    </message>
    <message>
        <source>Save every kept run as one CSV table</source>
        <translation>Alle bewaarde simulaties opslaan als één CSV-tabel</translation>
    </message>
    <message>
        <source>Left the range at step %1, time %2: %3.</source>
        <translation>Bij stap %1, tijd %2, buiten het bereik geraakt: %3.</translation>
    </message>
    <message>
        <source>Every run that ends, or is left after a step, is kept here, up to 12. A tick shows it in the pictures. Drift: how much the orbit grew. Half-step change: how far the run&apos;s end moves when the step is halved; small means the step is small enough. A double click, F2 or the list&apos;s menu gives the chosen run a name of your own.</source>
        <translation>Elke simulatie die eindigt, of na een stap wordt verlaten, wordt hier bewaard, hoogstens 12. Een vinkje toont haar in de grafieken. Drift: hoeveel de baan groeide. Verschil bij halve stap: hoe ver het eindpunt van de simulatie verschuift als de stap wordt gehalveerd; klein betekent dat de stap klein genoeg is. Een dubbelklik, F2 of het menu van de lijst geeft de gekozen simulatie een eigen naam.</translation>
    </message>
    <message>
        <source>&amp;Name…</source>
        <translation>&amp;Naam geven…</translation>
    </message>
    <message>
        <source>Name a Run</source>
        <translation>Een simulatie een naam geven</translation>
    </message>
    <message>
        <source>A name for run #%1, or none:</source>
        <translation>Een naam voor simulatie #%1, of geen:</translation>
    </message>
</context>
<context>
    <name>LabFilesPanel</name>
    <message>
        <source>Veltrane session (*%1)</source>
        <translation>Veltrane-sessie (*%1)</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Sessie openen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Sessie opslaan</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Verslag opslaan</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>Open Sess&amp;ion…</source>
        <translation>Sessie o&amp;penen…</translation>
    </message>
    <message>
        <source>Bring back a saved session: the model, the start values, the kept runs, the data and the fit</source>
        <translation>Een opgeslagen sessie terughalen: het model, de startwaarden, de bewaarde simulaties, de gegevens en de fit</translation>
    </message>
    <message>
        <source>Sa&amp;ve Session…</source>
        <translation>Sess&amp;ie opslaan…</translation>
    </message>
    <message>
        <source>Save this session&apos;s work to open again or send on</source>
        <translation>Het werk van deze sessie opslaan om later weer te openen of door te sturen</translation>
    </message>
    <message>
        <source>What the model is and how to read the figures (F1)</source>
        <translation>Uitleg over het model en over het lezen van de kengetallen (F1)</translation>
    </message>
    <message>
        <source>Save Rep&amp;ort…</source>
        <translation>&amp;Verslag opslaan…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Opening the session was cancelled; the lab is as it was.</source>
        <translation>Het openen van de sessie is geannuleerd; het lab is zoals het was.</translation>
    </message>
    <message>
        <source>A PDF to hand in: the model, then the parts you choose of the pictures, the runs shown with their figures, the fit and the sweep</source>
        <translation>Een PDF om in te leveren: het model, daarna de gekozen onderdelen uit de grafieken, de getoonde simulaties met hun kengetallen, de fit en de scan</translation>
    </message>
</context>
<context>
    <name>LabReportText</name>
    <message>
        <source>In the window, at step %1: %2</source>
        <translation>In het venster, bij stap %1: %2</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Cycles from the defaults</source>
        <translation>Cycli met de standaardwaarden</translation>
    </message>
    <message>
        <source>Foxes eat rabbits and multiply until the rabbits run short, then starve: both rise and fall in cycles, the foxes behind. The run circles the equilibrium anticlockwise; explicit Euler&apos;s orbit slowly grows (the drift).</source>
        <translation>Vossen eten konijnen en vermenigvuldigen zich tot de konijnen opraken, en verhongeren dan: beide stijgen en dalen in cycli, de vossen erachteraan. De simulatie draait tegen de klok in om het evenwicht; de baan van expliciete Euler groeit langzaam (de drift).</translation>
    </message>
    <message>
        <source>No foxes</source>
        <translation>Geen vossen</translation>
    </message>
    <message>
        <source>Nothing holds the rabbits back: they multiply by e every 1/a, 15000 time units, without end. Foxes that have died out do not come back.</source>
        <translation>Niets houdt de konijnen tegen: ze vermenigvuldigen zich met e per 1/a, 15000 tijdseenheden, zonder einde. Uitgestorven vossen komen niet terug.</translation>
    </message>
    <message>
        <source>Near the equilibrium</source>
        <translation>Dicht bij het evenwicht</translation>
    </message>
    <message>
        <source>Close to the equilibrium the orbit is a small ellipse, one turn of which takes about the small-oscillation period, 2π/√(ad). Orbits farther out take longer.</source>
        <translation>Dicht bij het evenwicht is de baan een kleine ellips, waarvan één omloop ongeveer de periode bij kleine oscillaties duurt, 2π/√(ad). Banen verder weg duren langer.</translation>
    </message>
    <message>
        <source>Euler against RK4 at a large step</source>
        <translation>Euler tegen RK4 bij een grote stap</translation>
    </message>
    <message>
        <source>Explicit Euler, the run, goes along the tangent at each step&apos;s start and spirals outward; RK4, kept beside it, keeps to the true orbit. Step through the run to see each step&apos;s arrow along the tangent.</source>
        <translation>Expliciete Euler, de simulatie, gaat aan het begin van elke stap langs de raaklijn en spiraalt naar buiten; RK4, ernaast bewaard, blijft op de exacte baan. Loop de simulatie stap voor stap door om bij elke stap de pijl langs de raaklijn te zien.</translation>
    </message>
    <message>
        <source>The lynx and hare pelts, fitted</source>
        <translation>De lynx- en hazenhuiden, gefit</translation>
    </message>
    <message>
        <source>Hare and lynx pelts traded each year, and the model fitted to them by least squares, each value with its standard error. The fitted run follows the counts&apos; rise and fall, not every peak.</source>
        <translation>Elk jaar verhandelde hazen- en lynxhuiden, en het model daaraan gefit met de kleinstekwadratenmethode, elke waarde met haar standaardfout. De gefitte simulatie volgt het stijgen en dalen van de tellingen, niet elke piek.</translation>
    </message>
    <message>
        <source>the model fitted to the data and its fit used, as Fit and Use These do</source>
        <translation>het model gefit aan de gegevens en de fit gebruikt, zoals „Fitten” en „Deze gebruiken” doen</translation>
    </message>
    <message>
        <source>%1, and a run by %2 kept beside it</source>
        <translation>%1, en een simulatie met %2 ernaast bewaard</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 stappen</translation>
    </message>
    <message>
        <source>to time %1</source>
        <translation>tot tijd %1</translation>
    </message>
    <message>
        <source>from the fitted start values</source>
        <translation>vanaf de gefitte startwaarden</translation>
    </message>
    <message>
        <source>from %1 rabbits and %2 foxes</source>
        <translation>vanaf %1 konijnen en %2 vossen</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>geen gegevens</translation>
    </message>
    <message>
        <source>Sets: %1; %2; %3; %4.</source>
        <translation>Stelt in: %1; %2; %3; %4.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltrane (model changed)</source>
        <translation>Veltrane (model gewijzigd)</translation>
    </message>
    <message>
        <source>Save Numbers</source>
        <translation>Getallen opslaan</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Tekstbestand (*.txt)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-bestand (*.csv)</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Grafiek opslaan</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Start met</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Vossen bij de start</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Vossen</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Konijnen bij de start</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Konijnen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start the development</source>
        <translation>Het verloop starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Pause the time</source>
        <translation>De tijd stilzetten</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Return to the start (t=0)</source>
        <translation>Terug naar de start (t=0)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Save the numbers as a table</source>
        <translation>De getallen opslaan als tabel</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Save the graph</source>
        <translation>De grafiek opslaan</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation>Grafiek van de populaties</translation>
    </message>
    <message>
        <source>Rabbits in blue, in thousands on the right scale, and foxes in maroon on the left scale, from time 0 to 160000. Its menu, on a right-click or the context-menu key or Shift+F10, copies the graph or the numbers, or opens the Explorer.</source>
        <translation>Konijnen in blauw, in duizenden op de rechterschaal, en vossen in kastanjebruin op de linkerschaal, van tijd 0 tot 160000. Het menu ervan, via een rechtermuisklik, de contextmenutoets of Shift+F10, kopieert de grafiek of de getallen, of opent de Verkenner.</translation>
    </message>
    <message>
        <source>The run left the range at step %1, time %2: %3. The read-outs show the last state in range.</source>
        <translation>De simulatie is bij stap %1, tijd %2, buiten het bereik geraakt: %3. De uitlezingen tonen de laatste toestand binnen het bereik.</translation>
    </message>
    <message>
        <source>The run starts from %1 foxes, which this field cannot show: it shows the nearest whole number from 0 to %2. A number typed here replaces the start value.</source>
        <translation>De simulatie start met %1 vossen, wat dit veld niet kan tonen: het toont het dichtstbijzijnde gehele getal van 0 tot %2. Een hier getypt getal vervangt de startwaarde.</translation>
    </message>
    <message>
        <source>The run starts from %1 rabbits, which this field cannot show: it shows the nearest whole number from 0 to %2. A number typed here replaces the start value.</source>
        <translation>De simulatie start met %1 konijnen, wat dit veld niet kan tonen: het toont het dichtstbijzijnde gehele getal van 0 tot %2. Een hier getypt getal vervangt de startwaarde.</translation>
    </message>
</context>
<context>
    <name>ModelPanel</name>
    <message>
        <source>Explicit Euler (euler)</source>
        <translation>Expliciete Euler (euler)</translation>
    </message>
    <message>
        <source>Semi-implicit Euler (semi-implicit)</source>
        <translation>Semi-impliciete Euler (semi-implicit)</translation>
    </message>
    <message>
        <source>Heun, second order (heun)</source>
        <translation>Heun, tweede orde (heun)</translation>
    </message>
    <message>
        <source>Runge-Kutta, fourth order (rk4)</source>
        <translation>Runge-Kutta, vierde orde (rk4)</translation>
    </message>
    <message>
        <source>Adaptive Dormand-Prince (rk45)</source>
        <translation>Adaptieve Dormand-Prince (rk45)</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Stapgrootte</translation>
    </message>
    <message>
        <source>Time units between two logged states, 0.001 to 50</source>
        <translation>Tijdseenheden tussen twee vastgelegde toestanden, 0.001 tot 50</translation>
    </message>
    <message>
        <source>Integration method</source>
        <translation>Integratiemethode</translation>
    </message>
    <message>
        <source>How each step is computed</source>
        <translation>Hoe elke stap wordt berekend</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Methode</translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation>&amp;Tolerantie</translation>
    </message>
    <message>
        <source>Relative tolerance of the adaptive method, 1e-14 to 1e-2</source>
        <translation>Relatieve tolerantie van de adaptieve methode, 1e-14 tot 1e-2</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Stan&amp;daard</translation>
    </message>
    <message>
        <source>The populations at which neither changes: d/c rabbits and a/b foxes.</source>
        <translation>De populaties waarbij geen van beide verandert: d/c konijnen en a/b vossen.</translation>
    </message>
    <message>
        <source>The period of the true system&apos;s small orbits around the equilibrium, 2π/√(ad).</source>
        <translation>De periode van de kleine banen van het exacte systeem rond het evenwicht, 2π/√(ad).</translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation>Een eindig getal, 0 of groter, is vereist.</translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation>Een stap van 0.001 tot 50 tijdseenheden is vereist.</translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation>Een tolerantie van 1e-14 tot 1e-2 is vereist.</translation>
    </message>
    <message>
        <source>Equilibrium: %1 rabbits, %2 foxes</source>
        <translation>Evenwicht: %1 konijnen, %2 vossen</translation>
    </message>
    <message>
        <source>Equilibrium: none (a coefficient is 0)</source>
        <translation>Evenwicht: geen (een coëfficiënt is 0)</translation>
    </message>
    <message>
        <source>Small-oscillation period: %1</source>
        <translation>Periode bij kleine oscillaties: %1</translation>
    </message>
    <message>
        <source>The program&apos;s own run: its coefficients, explicit Euler steps of 5 time units, and its start values, %1 rabbits and %2 foxes</source>
        <translation>De eigen simulatie van het programma: zijn coëfficiënten, expliciete Euler-stappen van 5 tijdseenheden en zijn startwaarden, %1 konijnen en %2 vossen</translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation>Startwaarden: %1 konijnen, %2 vossen</translation>
    </message>
    <message>
        <source>The start values of every run from time 0, Run Now&apos;s and the sweeps&apos; too: set in the main window&apos;s fields, by a fit&apos;s Use These, by a run chosen from a sweep or by a session.</source>
        <translation>De startwaarden van elke simulatie vanaf tijd 0, ook die van „Nu simuleren” en de parameterscans: ingesteld in de velden van het hoofdvenster, door „Deze gebruiken” van een fit, door een uit een parameterscan gekozen simulatie of door een sessie.</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Tijdseenheid</translation>
    </message>
    <message>
        <source>What the model&apos;s time counts in, as the axes and figures name it; a fit&apos;s Use These takes the data&apos;s</source>
        <translation>Waarin de tijd van het model telt, zoals de assen en kengetallen die noemen; ‘Deze gebruiken’ van een fit neemt die van de gegevens</translation>
    </message>
    <message>
        <source>A name of 1 to %1 characters on one line is needed.</source>
        <translation>Een naam van 1 tot en met %1 tekens op één regel is vereist.</translation>
    </message>
    <message>
        <source>The steps a run from time 0 takes, and the time it ends at: the window&apos;s run, Run Now&apos;s and the sweeps&apos;.</source>
        <translation>De stappen die een simulatie vanaf tijd 0 zet, en de tijd waarop ze eindigt: die van het venster, van „Nu simuleren” en van de parameterscans.</translation>
    </message>
    <message>
        <source>How long a run from time 0 goes: a number of steps, up to 32000, or an end time, which it reaches in as many steps as that takes</source>
        <translation>Hoe lang een simulatie vanaf tijd 0 duurt: een aantal stappen, tot 32000, of een eindtijd, die ze bereikt in zoveel stappen als daarvoor nodig zijn</translation>
    </message>
    <message>
        <source>Run length: </source>
        <translation>Simulatieduur: </translation>
    </message>
    <message>
        <source>Run len&amp;gth</source>
        <translation>Simulatiedu&amp;ur</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>stappen</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>tijdseenheden</translation>
    </message>
    <message>
        <source>Run length in</source>
        <translation>Simulatieduur in</translation>
    </message>
    <message>
        <source>Steps, or an end time in time units; the run stays as long</source>
        <translation>Stappen, of een eindtijd in tijdseenheden; de simulatie blijft even lang</translation>
    </message>
    <message>
        <source>A whole number of steps from 1 to 32000 is needed.</source>
        <translation>Een geheel aantal stappen van 1 tot 32000 is vereist.</translation>
    </message>
    <message>
        <source>An end time above 0, up to 1600000 time units, is needed.</source>
        <translation>Een eindtijd boven 0, tot 1600000 tijdseenheden, is vereist.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lessen</translation>
    </message>
    <message>
        <source>Textbook scenarios ready to go: each sets the model, the start values, the method and step, the run length and the data, with a note for the class</source>
        <translation>Kant-en-klare lesboekscenario&apos;s: elk stelt het model, de startwaarden, de methode en stapgrootte, de simulatieduur en de gegevens in, met een notitie voor de klas</translation>
    </message>
    <message>
        <source>Run: %1 steps, to time %2</source>
        <translation>Simulatie: %1 stappen, tot tijd %2</translation>
    </message>
    <message>
        <source>, short of %1: a run holds at most %2 steps</source>
        <translation>, vóór %1: een simulatie telt hoogstens %2 stappen</translation>
    </message>
    <message>
        <source>Exactly %1 rabbits and %2 foxes.</source>
        <translation>Precies %1 konijnen en %2 vossen.</translation>
    </message>
    <message>
        <source>A finite number above 0 is needed.</source>
        <translation>Een eindig getal groter dan 0 is vereist.</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>groter dan 0</translation>
    </message>
    <message>
        <source>0 or more</source>
        <translation>0 of groter</translation>
    </message>
    <message>
        <source>The model the runs integrate; choosing one gives it its own parameter values, and keeps the step, the method and the run length</source>
        <translation>Het model dat de runs integreren; een gekozen model krijgt zijn eigen parameterwaarden en houdt de stap, de methode en de runlengte</translation>
    </message>
    <message>
        <source>M&amp;odel</source>
        <translation>M&amp;odel</translation>
    </message>
    <message>
        <source>The populations at which neither changes, both above zero.</source>
        <translation>De populaties waarbij geen van beide verandert, beide boven nul.</translation>
    </message>
    <message>
        <source>Equilibrium: none with both rabbits and foxes</source>
        <translation>Evenwicht: geen met zowel konijnen als vossen</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>veltrane: No display found: the window needs a desktop to show on.
Without one, veltrane runs the model from its command line and saves the
numbers and pictures; see veltrane --help.
</source>
        <translation>veltrane: Geen beeldscherm gevonden: het venster heeft een bureaublad nodig.
Zonder bureaublad rekent veltrane het model door via de opdrachtregel en
slaat de getallen en grafieken op; zie veltrane --help.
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
        <translation>Gesloten cycli rond het evenwicht: elk begin houdt zijn eigen baan.</translation>
    </message>
    <message>
        <source>Lotka–Volterra with crowded prey</source>
        <translation>Lotka–Volterra met krappe prooi</translation>
    </message>
    <message>
        <source>Crowded prey: the cycles die down and the run spirals into a stable point.</source>
        <translation>Krappe prooi: de cycli doven uit en de run draait in een spiraal naar een stabiel punt.</translation>
    </message>
    <message>
        <source>Rosenzweig–MacArthur (Holling type II)</source>
        <translation>Rosenzweig–MacArthur (Holling type II)</translation>
    </message>
    <message>
        <source>Past its Hopf point (K about 792000 here): the equilibrium repels and the run settles on a limit cycle (rabbits about 90000 to 430000, foxes 3 to 770), the paradox of enrichment.</source>
        <translation>Voorbij zijn Hopf-punt (hier K ongeveer 792000): het evenwicht stoot af en de run komt tot rust op een limietcyclus (konijnen ongeveer 90000 tot 430000, vossen 3 tot 770), de paradox van verrijking.</translation>
    </message>
    <message>
        <source>Holling type III</source>
        <translation>Holling type III</translation>
    </message>
    <message>
        <source>The S-shaped response steadies what type II makes a cycle at the same K and h: damped cycles into a stable point.</source>
        <translation>De S-vormige respons kalmeert wat type II bij dezelfde K en h tot een cyclus maakt: gedempte cycli naar een stabiel punt.</translation>
    </message>
    <message>
        <source>Beddington–DeAngelis (predator interference)</source>
        <translation>Beddington–DeAngelis (hinder tussen roofdieren)</translation>
    </message>
    <message>
        <source>Foxes that get in each other&apos;s way steady Rosenzweig–MacArthur&apos;s cycle at the same K and h: the run spirals into a stable point.</source>
        <translation>Vossen die elkaar in de weg zitten kalmeren de cyclus van Rosenzweig–MacArthur bij dezelfde K en h: de run draait in een spiraal naar een stabiel punt.</translation>
    </message>
    <message>
        <source>Leslie–Gower (Holling–Tanner)</source>
        <translation>Leslie–Gower (Holling–Tanner)</translation>
    </message>
    <message>
        <source>Foxes limited by the rabbits there are (q rabbits each): a stable point reached in a few damped swings.</source>
        <translation>Vossen begrensd door de konijnen die er zijn (q konijnen per vos): een stabiel punt, bereikt in een paar gedempte slingeringen.</translation>
    </message>
    <message>
        <source>attack rate</source>
        <translation>aanvalssnelheid</translation>
    </message>
    <message>
        <source>rabbits eaten per rabbit squared and fox, per time unit</source>
        <translation>opgegeten konijnen per konijn in het kwadraat en vos, per tijdseenheid</translation>
    </message>
    <message>
        <source>fox gain</source>
        <translation>vossenaanwas</translation>
    </message>
    <message>
        <source>foxes born per rabbit squared and fox, per time unit</source>
        <translation>geboren vossen per konijn in het kwadraat en vos, per tijdseenheid</translation>
    </message>
    <message>
        <source>rabbit growth</source>
        <translation>konijnengroei</translation>
    </message>
    <message>
        <source>how fast rabbits multiply without foxes, per time unit</source>
        <translation>hoe snel konijnen zich zonder vossen vermenigvuldigen, per tijdseenheid</translation>
    </message>
    <message>
        <source>rabbits eaten per rabbit and fox, per time unit</source>
        <translation>opgegeten konijnen per konijn en vos, per tijdseenheid</translation>
    </message>
    <message>
        <source>foxes born per rabbit and fox, per time unit</source>
        <translation>geboren vossen per konijn en vos, per tijdseenheid</translation>
    </message>
    <message>
        <source>fox death</source>
        <translation>vossensterfte</translation>
    </message>
    <message>
        <source>how fast foxes die without rabbits, per time unit</source>
        <translation>hoe snel vossen zonder konijnen sterven, per tijdseenheid</translation>
    </message>
    <message>
        <source>carrying capacity</source>
        <translation>draagkracht</translation>
    </message>
    <message>
        <source>the most rabbits the land feeds without foxes</source>
        <translation>de meeste konijnen die het land zonder vossen voedt</translation>
    </message>
    <message>
        <source>handling time</source>
        <translation>behandeltijd</translation>
    </message>
    <message>
        <source>time units a fox spends on each rabbit caught</source>
        <translation>tijdseenheden die een vos aan elk gevangen konijn besteedt</translation>
    </message>
    <message>
        <source>interference</source>
        <translation>hinder</translation>
    </message>
    <message>
        <source>how much foxes get in each other&apos;s way, per fox</source>
        <translation>hoeveel vossen elkaar in de weg zitten, per vos</translation>
    </message>
    <message>
        <source>fox growth</source>
        <translation>vossengroei</translation>
    </message>
    <message>
        <source>how fast foxes multiply with rabbits to spare, per time unit</source>
        <translation>hoe snel vossen zich vermenigvuldigen met konijnen genoeg, per tijdseenheid</translation>
    </message>
    <message>
        <source>rabbits each fox needs</source>
        <translation>konijnen die elke vos nodig heeft</translation>
    </message>
    <message>
        <source>the rabbits that keep one fox, in rabbits per fox</source>
        <translation>de konijnen die één vos in leven houden, in konijnen per vos</translation>
    </message>
    <message>
        <source>a, rabbit growth: %1 per time unit</source>
        <translation>a, konijnengroei: %1 per tijdseenheid</translation>
    </message>
    <message>
        <source>a, rabbit growth (per %1)</source>
        <translation>a, konijnengroei (per %1)</translation>
    </message>
    <message>
        <source>b, predation: %1 per fox and time unit</source>
        <translation>b, predatie: %1 per vos en tijdseenheid</translation>
    </message>
    <message>
        <source>b, predation (per rabbit, fox and %1)</source>
        <translation>b, predatie (per konijn, vos en %1)</translation>
    </message>
    <message>
        <source>c, fox gain: %1 per rabbit and time unit</source>
        <translation>c, vossenaanwas: %1 per konijn en tijdseenheid</translation>
    </message>
    <message>
        <source>c, fox gain (per rabbit, fox and %1)</source>
        <translation>c, vossenaanwas (per konijn, vos en %1)</translation>
    </message>
    <message>
        <source>d, fox death: %1 per time unit</source>
        <translation>d, vossensterfte: %1 per tijdseenheid</translation>
    </message>
    <message>
        <source>d, fox death (per %1)</source>
        <translation>d, vossensterfte (per %1)</translation>
    </message>
    <message>
        <source>Rabbit growth a, per time unit.</source>
        <translation>Konijnengroei a, per tijdseenheid.</translation>
    </message>
    <message>
        <source>Predation b, per rabbit, fox and time unit.</source>
        <translation>Predatie b, per konijn, vos en tijdseenheid.</translation>
    </message>
    <message>
        <source>Fox gain c, per rabbit, fox and time unit.</source>
        <translation>Vossenaanwas c, per konijn, vos en tijdseenheid.</translation>
    </message>
    <message>
        <source>Fox death d, per time unit.</source>
        <translation>Vossensterfte d, per tijdseenheid.</translation>
    </message>
</context>
<context>
    <name>PhasePlaneView</name>
    <message>
        <source>Save Phase plane</source>
        <translation>Fasevlak opslaan</translation>
    </message>
    <message>
        <source>Save phase plane…</source>
        <translation>Fasevlak opslaan…</translation>
    </message>
    <message>
        <source>Save the phase plane</source>
        <translation>Het fasevlak opslaan</translation>
    </message>
    <message>
        <source>Copy phase plane</source>
        <translation>Fasevlak kopiëren</translation>
    </message>
    <message>
        <source>Copy the phase plane</source>
        <translation>Het fasevlak kopiëren</translation>
    </message>
    <message>
        <source>Phase plane of the populations</source>
        <translation>Fasevlak van de populaties</translation>
    </message>
    <message>
        <source>&lt;p&gt;Rabbits across, foxes up. The run&apos;s orbit is black; the true system&apos;s orbit through the same start, dashed in orange, is what an exact method would follow.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drift&lt;/b&gt;: how much the run&apos;s orbit grew over the run, in percent. The true system keeps to its orbit, so any drift is the method&apos;s.&lt;br&gt;&lt;b&gt;Measured period&lt;/b&gt;: the time between the run&apos;s last two rabbit peaks.&lt;br&gt;&lt;b&gt;True period&lt;/b&gt;: the time the true system takes once round its orbit through the start.&lt;br&gt;&lt;b&gt;Small-oscillation period&lt;/b&gt;: the period of small orbits close to the equilibrium, 2π/√(ad); larger orbits take longer.&lt;br&gt;&lt;b&gt;Half-step change&lt;/b&gt;: how far the run&apos;s end moves when the step is halved. Small means the step is small enough.&lt;br&gt;&lt;b&gt;Equilibrium&lt;/b&gt;: the populations at which neither changes.&lt;/p&gt;&lt;p&gt;Data opened in the Explorer show as crosses where both counts were observed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Konijnen horizontaal, vossen verticaal. De baan van de simulatie is zwart; de baan van het exacte systeem door hetzelfde startpunt, oranje gestreept, is wat een exacte methode zou volgen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drift&lt;/b&gt;: hoeveel de baan van de simulatie tijdens de simulatie groeide, in procenten. Het exacte systeem blijft op zijn baan, dus alle drift komt van de methode.&lt;br&gt;&lt;b&gt;Gemeten periode&lt;/b&gt;: de tijd tussen de laatste twee konijnenpieken van de simulatie.&lt;br&gt;&lt;b&gt;Exacte periode&lt;/b&gt;: de tijd die het exacte systeem nodig heeft voor één omloop over zijn baan door het startpunt.&lt;br&gt;&lt;b&gt;Periode bij kleine oscillaties&lt;/b&gt;: de periode van kleine banen dicht bij het evenwicht, 2π/√(ad); grotere banen duren langer.&lt;br&gt;&lt;b&gt;Verschil bij halve stap&lt;/b&gt;: hoe ver het eindpunt van de simulatie verschuift als de stap wordt gehalveerd. Klein betekent dat de stap klein genoeg is.&lt;br&gt;&lt;b&gt;Evenwicht&lt;/b&gt;: de populaties waarbij geen van beide verandert.&lt;/p&gt;&lt;p&gt;Gegevens die in de Verkenner zijn geopend, verschijnen als kruisjes waar beide tellingen zijn waargenomen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rabbits across, foxes up: the run&apos;s orbit around the equilibrium, and the true system&apos;s orbit dashed.</source>
        <translation>Konijnen horizontaal, vossen verticaal: de baan van de simulatie rond het evenwicht, en gestreept de baan van het exacte systeem.</translation>
    </message>
    <message>
        <source>The arrow: the last step along the tangent at its start, from %1 rabbits and %2 foxes to %3 and %4; the run&apos;s method reached %5 and %6.</source>
        <translation>De pijl: de laatste stap langs de raaklijn aan zijn begin, van %1 konijnen en %2 vossen naar %3 en %4; de methode van de simulatie bereikte %5 en %6.</translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>Names the time a second time.</source>
        <translation>Noemt de tijd voor de tweede keer.</translation>
    </message>
    <message>
        <source>Names the prey a second time.</source>
        <translation>Noemt de prooi voor de tweede keer.</translation>
    </message>
    <message>
        <source>Names the predator a second time.</source>
        <translation>Noemt het roofdier voor de tweede keer.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; is geen getal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>&quot;%1&quot; is geen eindig getal.</translation>
    </message>
    <message>
        <source>Needs at least three rows with a time and a count; has %1.</source>
        <translation>Vereist minstens drie rijen met een tijd en een telling; er zijn er %1.</translation>
    </message>
    <message>
        <source>Needs three columns, the time, the prey and the predator, separated by commas, tabs or semicolons.</source>
        <translation>Vereist drie kolommen, de tijd, de prooi en het roofdier, gescheiden door komma&apos;s, tabs of puntkomma&apos;s.</translation>
    </message>
    <message>
        <source>Has %1 columns where three are needed: the time, the prey and the predator.</source>
        <translation>Heeft %1 kolommen waar er drie nodig zijn: de tijd, de prooi en het roofdier.</translation>
    </message>
    <message>
        <source>Has %1 fields where the first row has %2.</source>
        <translation>Heeft %1 velden, terwijl de eerste rij er %2 heeft.</translation>
    </message>
    <message>
        <source>The time is missing.</source>
        <translation>De tijd ontbreekt.</translation>
    </message>
    <message>
        <source>The time %1 does not come after %2.</source>
        <translation>De tijd %1 komt niet na %2.</translation>
    </message>
    <message>
        <source>The count %1 is below zero.</source>
        <translation>De telling %1 is kleiner dan nul.</translation>
    </message>
    <message>
        <source>The file is larger than 100 MB.</source>
        <translation>Het bestand is groter dan 100 MB.</translation>
    </message>
    <message>
        <source>Text follows the closing quote.</source>
        <translation>Er staat tekst na het sluitende aanhalingsteken.</translation>
    </message>
    <message>
        <source>The quote is not closed.</source>
        <translation>Het aanhalingsteken wordt niet afgesloten.</translation>
    </message>
    <message>
        <source>no equilibrium to measure against</source>
        <translation>geen evenwicht om mee te vergelijken</translation>
    </message>
    <message>
        <source>the run ended at zero</source>
        <translation>de simulatie eindigde op nul</translation>
    </message>
    <message>
        <source>left the range</source>
        <translation>buiten het bereik geraakt</translation>
    </message>
    <message>
        <source>no closed orbits</source>
        <translation>geen gesloten banen</translation>
    </message>
    <message>
        <source>rabbits at or below zero</source>
        <translation>konijnen op of onder nul</translation>
    </message>
    <message>
        <source>foxes at or below zero</source>
        <translation>vossen op of onder nul</translation>
    </message>
    <message>
        <source>start at the equilibrium</source>
        <translation>start in het evenwicht</translation>
    </message>
    <message>
        <source>fewer than two peaks</source>
        <translation>minder dan twee pieken</translation>
    </message>
    <message>
        <source>A NUL byte: the file is not text.</source>
        <translation>Een NUL-byte: het bestand is geen tekst.</translation>
    </message>
    <message>
        <source>Bytes that are not UTF-8 text.</source>
        <translation>Bytes die geen UTF-8-tekst zijn.</translation>
    </message>
    <message>
        <source>its orbit leaves the range of numbers</source>
        <translation>de baan verlaat het getallenbereik</translation>
    </message>
    <message>
        <source>no return found</source>
        <translation>geen terugkeer gevonden</translation>
    </message>
    <message>
        <source>a population beyond 1e300, or no number</source>
        <translation>een populatie voorbij 1e300, of geen getal</translation>
    </message>
    <message>
        <source>rabbits below zero</source>
        <translation>konijnen onder nul</translation>
    </message>
    <message>
        <source>foxes below zero</source>
        <translation>vossen onder nul</translation>
    </message>
    <message>
        <source>the adaptive method&apos;s internal step fell below what the step&apos;s time resolves</source>
        <translation>de interne stap van de adaptieve methode viel onder wat de tijd van de stap oplost</translation>
    </message>
    <message>
        <source>the adaptive method needed more than %1 internal steps for one step</source>
        <translation>de adaptieve methode had meer dan %1 interne stappen nodig voor één stap</translation>
    </message>
    <message>
        <source>the half-step run left the range</source>
        <translation>de simulatie met halve stap is buiten het bereik geraakt</translation>
    </message>
    <message>
        <source>while the run goes on</source>
        <translation>zolang de simulatie loopt</translation>
    </message>
    <message>
        <source>The data are too few or vary too little to give a first guess.</source>
        <translation>De gegevens zijn te weinig of variëren te weinig voor een eerste schatting.</translation>
    </message>
    <message>
        <source>The data give a first guess with a coefficient at or below zero.</source>
        <translation>De gegevens geven een eerste schatting met een coëfficiënt op of onder nul.</translation>
    </message>
    <message>
        <source>A series has no count above zero.</source>
        <translation>Een reeks heeft geen telling boven nul.</translation>
    </message>
    <message>
        <source>A count of 0 has no logarithm; fit plain squares instead.</source>
        <translation>Een telling van 0 heeft geen logaritme; fit in plaats daarvan met gewone kwadraten.</translation>
    </message>
    <message>
        <source>The first point needs both counts above 0 to start from.</source>
        <translation>Het eerste punt heeft beide tellingen boven 0 nodig om van uit te gaan.</translation>
    </message>
    <message>
        <source>Is a pipe, a socket or a device, not a file.</source>
        <translation>Is een pipe, een socket of een apparaat, geen bestand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number: the decimal mark is &quot;%2&quot;, as on line %3.</source>
        <translation>&quot;%1&quot; is geen getal: het decimaalteken is &quot;%2&quot;, zoals op regel %3.</translation>
    </message>
    <message>
        <source>no closed orbits in this model</source>
        <translation>geen gesloten banen in dit model</translation>
    </message>
    <message>
        <source>no equilibrium with both populations above zero</source>
        <translation>geen evenwicht met beide populaties boven nul</translation>
    </message>
    <message>
        <source>no rabbits left, which the model divides by</source>
        <translation>geen konijnen meer, waardoor het model deelt</translation>
    </message>
    <message>
        <source>Every value is held: nothing is left to fit.</source>
        <translation>Elke waarde is vastgehouden: er valt niets meer aan te passen.</translation>
    </message>
</context>
<context>
    <name>PictureFrame</name>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Show the picture full screen (F11)</source>
        <translation>De afbeelding schermvullend tonen (F11)</translation>
    </message>
</context>
<context>
    <name>PictureText</name>
    <message>
        <source>Equilibrium: </source>
        <translation>Evenwicht: </translation>
    </message>
    <message>
        <source>%1 rabbits, %2 foxes</source>
        <translation>%1 konijnen, %2 vossen</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <translation>%1, stapgrootte %2</translation>
    </message>
    <message>
        <source>Drift: </source>
        <translation>Drift: </translation>
    </message>
    <message>
        <source>Measured period: </source>
        <translation>Gemeten periode: </translation>
    </message>
    <message>
        <source>True period: </source>
        <translation>Exacte periode: </translation>
    </message>
    <message>
        <source>Small-oscillation period: </source>
        <translation>Periode bij kleine oscillaties: </translation>
    </message>
    <message>
        <source>Half-step change: </source>
        <translation>Verschil bij halve stap: </translation>
    </message>
    <message>
        <source>Left the range at step </source>
        <translation>Buiten het bereik geraakt bij stap </translation>
    </message>
    <message>
        <source>%1, time %2</source>
        <translation>%1, tijd %2</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Simulatie: %1</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Konijnen bij de start</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Vossen bij de start</translation>
    </message>
    <message>
        <source>Tolerance of rk45 (relative)</source>
        <translation>Tolerantie van rk45 (relatief)</translation>
    </message>
    <message>
        <source>Rabbits at the end</source>
        <translation>Konijnen aan het eind</translation>
    </message>
    <message>
        <source>Foxes at the end</source>
        <translation>Vossen aan het eind</translation>
    </message>
    <message>
        <source>Fewest rabbits</source>
        <translation>Minste konijnen</translation>
    </message>
    <message>
        <source>Most rabbits</source>
        <translation>Meeste konijnen</translation>
    </message>
    <message>
        <source>Fewest foxes</source>
        <translation>Minste vossen</translation>
    </message>
    <message>
        <source>Most foxes</source>
        <translation>Meeste vossen</translation>
    </message>
    <message>
        <source>Drift (%)</source>
        <translation>Drift (%)</translation>
    </message>
    <message>
        <source>Half-step change (%)</source>
        <translation>Verschil bij halve stap (%)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulatie</translation>
    </message>
    <message>
        <source>Rabbits (x 1000)</source>
        <translation>Konijnen (x 1000)</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Konijnen</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Vossen</translation>
    </message>
    <message>
        <source>True orbit</source>
        <translation>Exacte baan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Nieuwste</translation>
    </message>
    <message>
        <source>Equilibrium</source>
        <translation>Evenwicht</translation>
    </message>
    <message>
        <source>Figure undefined</source>
        <translation>Kengetal niet gedefinieerd</translation>
    </message>
    <message>
        <source>Present model</source>
        <translation>Huidig model</translation>
    </message>
    <message>
        <source>Time (%1)</source>
        <translation>Tijd (%1)</translation>
    </message>
    <message>
        <source>%1: rabbits</source>
        <translation>%1: konijnen</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>vossen</translation>
    </message>
    <message>
        <source>%1 rabbits</source>
        <translation>%1 konijnen</translation>
    </message>
    <message>
        <source>%1 foxes</source>
        <translation>%1 vossen</translation>
    </message>
    <message>
        <source>Run, left the range at step %1</source>
        <translation>Simulatie, buiten het bereik geraakt bij stap %1</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <comment>each population at rest and its name</comment>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Step (%1)</source>
        <translation>Stapgrootte (%1)</translation>
    </message>
    <message>
        <source>Measured period (%1)</source>
        <translation>Gemeten periode (%1)</translation>
    </message>
    <message>
        <source>Runs in other units than the data&apos;s %1 are not drawn</source>
        <translation>Runs in andere eenheden dan de %1 van de gegevens zijn niet getekend</translation>
    </message>
    <message>
        <source>Runs in %1 are not drawn on the data&apos;s %2</source>
        <translation>Runs in %1 zijn niet getekend op de %2 van de gegevens</translation>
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
        <translation>Stap langs de raaklijn</translation>
    </message>
    <message>
        <source>#%1, left the range at step %2</source>
        <translation>#%1, buiten het bereik geraakt bij stap %2</translation>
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
        <translation>%1: vossen</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>de simulatie</translation>
    </message>
    <message>
        <source>Left the range, partly beyond the view: %1</source>
        <translation>Buiten het bereik geraakt, deels buiten beeld: %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Veltrane full screen</source>
        <translation>Veltrane schermvullend</translation>
    </message>
    <message>
        <source>Space starts or pauses the run, Home takes it back to time 0, F11 or Escape leaves the full screen.</source>
        <translation>Spatie start of pauzeert de simulatie, Home zet haar terug op tijd 0, F11 of Esc verlaat het volledige scherm.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Vossen</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Konijnen</translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation>Grafiek van de populaties</translation>
    </message>
    <message>
        <source>Foxes in maroon on the left scale and rabbits in blue, in thousands, on the right scale, against time.</source>
        <translation>Vossen in kastanjebruin op de linkerschaal en konijnen in blauw, in duizenden, op de rechterschaal, tegen de tijd.</translation>
    </message>
</context>
<context>
    <name>ReadableNumberField</name>
    <message>
        <source>Exact value: %1</source>
        <translation>Exacte waarde: %1</translation>
    </message>
</context>
<context>
    <name>ReportPartsDialog</name>
    <message>
        <source>Save Report</source>
        <translation>Verslag opslaan</translation>
    </message>
    <message>
        <source>What goes in the report, after the model:</source>
        <translation>Wat er na het model in het verslag komt:</translation>
    </message>
    <message>
        <source>&amp;Pictures: the main graph, the time plot and the phase plane</source>
        <translation>&amp;Grafieken: de hoofdgrafiek, de tijdgrafiek en het fasevlak</translation>
    </message>
    <message>
        <source>The &amp;runs shown, with their figures</source>
        <translation>De getoonde &amp;simulaties, met hun kengetallen</translation>
    </message>
    <message>
        <source>The &amp;fit to the data</source>
        <translation>De &amp;fit aan de gegevens</translation>
    </message>
    <message>
        <source>The &amp;fit to the data (none made)</source>
        <translation>De &amp;fit aan de gegevens (niet gemaakt)</translation>
    </message>
    <message>
        <source>The s&amp;weep: its settings, its plot and its runs</source>
        <translation>De s&amp;can: de instellingen, de grafiek en de simulaties</translation>
    </message>
    <message>
        <source>The s&amp;weep (none made)</source>
        <translation>De s&amp;can (niet gemaakt)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Opslaan…</translation>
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
        <translation>%1: %2 waarden van %3 tot %4, logaritmisch verdeeld</translation>
    </message>
    <message>
        <source>%1: %2 values from %3 to %4, spaced evenly</source>
        <translation>%1: %2 waarden van %3 tot %4, gelijkmatig verdeeld</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>stapgrootte %1</translation>
    </message>
    <message>
        <source>tolerance %1</source>
        <translation>tolerantie %1</translation>
    </message>
    <message>
        <source>%1 rabbits</source>
        <translation>%1 konijnen</translation>
    </message>
    <message>
        <source>%1 foxes</source>
        <translation>%1 vossen</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 stappen</translation>
    </message>
    <message>
        <source>The same in every run: %1.</source>
        <translation>Gelijk in elke simulatie: %1.</translation>
    </message>
    <message>
        <source>Figure shown: %1</source>
        <translation>Getoond kengetal: %1</translation>
    </message>
    <message>
        <source>%1 runs.</source>
        <translation>%1 simulaties.</translation>
    </message>
    <message>
        <source>Still computing: %1 of %2 runs were done when the report was made.</source>
        <translation>Nog bezig: %1 van %2 simulaties waren klaar toen het verslag werd gemaakt.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation>Geannuleerd na %1 van %2 simulaties.</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation>Gestopt door een fout na %1 van %2 simulaties.</translation>
    </message>
    <message>
        <source>The table lists %1 of the %2 runs, spread evenly over them; the Sweep tab&apos;s Save Table, or the command line&apos;s --sweep-table, writes them all.</source>
        <translation>De tabel noemt %1 van de %2 simulaties, gelijkmatig verdeeld; Tabel opslaan op het tabblad Parameterscan, of --sweep-table op de opdrachtregel, schrijft ze allemaal.</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>explicit Euler</source>
        <translation>expliciete Euler</translation>
    </message>
    <message>
        <source>semi-implicit (symplectic) Euler</source>
        <translation>semi-impliciete (symplectische) Euler</translation>
    </message>
    <message>
        <source>Heun&apos;s method, second order</source>
        <translation>methode van Heun, tweede orde</translation>
    </message>
    <message>
        <source>classic Runge-Kutta, fourth order</source>
        <translation>klassieke Runge-Kutta, vierde orde</translation>
    </message>
    <message>
        <source>adaptive Dormand-Prince 5(4)</source>
        <translation>adaptieve Dormand-Prince 5(4)</translation>
    </message>
    <message>
        <source>The model</source>
        <translation>Het model</translation>
    </message>
    <message>
        <source>dR/dt = a R - b R F and dF/dt = c R F - d F, for R rabbits and F foxes.</source>
        <translation>dR/dt = a R - b R F en dF/dt = c R F - d F, voor R konijnen en F vossen.</translation>
    </message>
    <message>
        <source>Method: %1, steps of %2 time units</source>
        <translation>Methode: %1, stappen van %2 tijdseenheden</translation>
    </message>
    <message>
        <source>, relative tolerance %1</source>
        <translation>, relatieve tolerantie %1</translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation>Startwaarden: %1 konijnen, %2 vossen</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Gegevens: %1</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulatie</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Measured period</source>
        <translation>Gemeten periode</translation>
    </message>
    <message>
        <source>True period</source>
        <translation>Exacte periode</translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation>Verschil bij halve stap</translation>
    </message>
    <message>
        <source>Periods in time units. Drift: how much a run&apos;s orbit grew; the true system keeps to its orbit. Half-step change: how far a run&apos;s end moves when its step is halved.</source>
        <translation>Perioden in tijdseenheden. Drift: hoeveel de baan van een simulatie groeide; het exacte systeem blijft op zijn baan. Verschil bij halve stap: hoe ver het eindpunt van een simulatie verschuift als de stap wordt gehalveerd.</translation>
    </message>
    <message>
        <source>The fit to the data</source>
        <translation>De fit aan de gegevens</translation>
    </message>
    <message>
        <source>Start rabbits: %1</source>
        <translation>Konijnen bij start: %1</translation>
    </message>
    <message>
        <source>Start foxes: %1</source>
        <translation>Vossen bij start: %1</translation>
    </message>
    <message>
        <source>Sum of squares: %1; R² rabbits %2, foxes %3</source>
        <translation>Kwadratensom: %1; R² konijnen %2, vossen %3</translation>
    </message>
    <message>
        <source>Converged in %1 iterations</source>
        <translation>Geconvergeerd in %1 iteraties</translation>
    </message>
    <message>
        <source>Did not converge (%1 iterations)</source>
        <translation>Niet geconvergeerd (%1 iteraties)</translation>
    </message>
    <message>
        <source>Veltrane report</source>
        <translation>Veltrane-verslag</translation>
    </message>
    <message>
        <source>The main graph</source>
        <translation>De hoofdgrafiek</translation>
    </message>
    <message>
        <source>The time plot</source>
        <translation>De tijdgrafiek</translation>
    </message>
    <message>
        <source>The phase plane</source>
        <translation>Het fasevlak</translation>
    </message>
    <message>
        <source>Foxes on the left scale, in dark red; rabbits in thousands on the right scale, in blue; time runs to the right, over the run&apos;s steps.</source>
        <translation>Vossen op de linkerschaal, in donkerrood; konijnen in duizendtallen op de rechterschaal, in blauw; de tijd loopt naar rechts, over de stappen van de simulatie.</translation>
    </message>
    <message>
        <source>The runs shown</source>
        <translation>De getoonde simulaties</translation>
    </message>
    <message>
        <source>Hidden in the Explorer, and so left out: %1.</source>
        <translation>Verborgen in de Verkenner, en dus weggelaten: %1.</translation>
    </message>
    <message>
        <source>No run is shown.</source>
        <translation>Er wordt geen simulatie getoond.</translation>
    </message>
    <message>
        <source>The sweep</source>
        <translation>De scan</translation>
    </message>
    <message>
        <source>The sweep plot</source>
        <translation>De scangrafiek</translation>
    </message>
    <message>
        <source>The sweep&apos;s runs</source>
        <translation>De simulaties van de scan</translation>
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
        <translation>De naam bevat een regeleinde, een tab of een ander stuurteken, en dat kan niet in een bestandsnaam. Verwijder het en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>A file or folder name in it is longer than the %1 bytes the system takes. Choose a shorter name.</source>
        <translation>Een bestands- of mapnaam erin is langer dan de %1 bytes die het systeem toestaat. Kies een kortere naam.</translation>
    </message>
    <message>
        <source>The whole path is longer than the %1 bytes the system takes. Choose a shorter name or a folder nearer the top.</source>
        <translation>Het volledige pad is langer dan de %1 bytes die het systeem toestaat. Kies een kortere naam of een map dichter bij de hoofdmap.</translation>
    </message>
    <message>
        <source>%1
The folder does not exist. Check the path and try again.</source>
        <translation>%1
De map bestaat niet. Controleer het pad en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>SaveNotices</name>
    <message>
        <source>A save of &quot;%1&quot; was interrupted; its old contents are kept in &quot;%2&quot;</source>
        <translation>Het opslaan van &quot;%1&quot; werd onderbroken; de oude inhoud staat in &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>SessionOpening</name>
    <message>
        <source>Open Session</source>
        <translation>Sessie openen</translation>
    </message>
    <message>
        <source>Making the session&apos;s kept runs anew…</source>
        <translation>De bewaarde simulaties van de sessie worden opnieuw berekend…</translation>
    </message>
    <message>
        <source>Cancelling after the step under way…</source>
        <translation>Annuleren na de lopende stap…</translation>
    </message>
</context>
<context>
    <name>SessionText</name>
    <message>
        <source>must be an object.</source>
        <translation>moet een object zijn.</translation>
    </message>
    <message>
        <source>is missing.</source>
        <translation>ontbreekt.</translation>
    </message>
    <message>
        <source>must be %1.</source>
        <translation>moet %1 zijn.</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2.</source>
        <translation>moet een geheel getal van %1 tot en met %2 zijn.</translation>
    </message>
    <message>
        <source>must be true or false.</source>
        <translation>moet true of false zijn.</translation>
    </message>
    <message>
        <source>must be text.</source>
        <translation>moet tekst zijn.</translation>
    </message>
    <message>
        <source>must be a list.</source>
        <translation>moet een lijst zijn.</translation>
    </message>
    <message>
        <source>names no method: &quot;%1&quot;.</source>
        <translation>noemt geen bestaande methode: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>holds %1 runs; at most %2 are kept.</source>
        <translation>bevat %1 simulaties; er worden er hoogstens %2 bewaard.</translation>
    </message>
    <message>
        <source>is another run&apos;s number too.</source>
        <translation>is ook het nummer van een andere simulatie.</translation>
    </message>
    <message>
        <source>must be a count, 0 or more, or null.</source>
        <translation>moet een aantal van 0 of meer zijn, of null.</translation>
    </message>
    <message>
        <source>must be [time, rabbits, foxes].</source>
        <translation>moet [tijd, konijnen, vossen] zijn.</translation>
    </message>
    <message>
        <source>has no count.</source>
        <translation>heeft geen telling.</translation>
    </message>
    <message>
        <source>must come after the point before it.</source>
        <translation>moet na het vorige punt komen.</translation>
    </message>
    <message>
        <source>must hold three points at least.</source>
        <translation>moet minstens drie punten bevatten.</translation>
    </message>
    <message>
        <source>must be &quot;logarithms&quot; or &quot;plain&quot;.</source>
        <translation>moet &quot;logarithms&quot; of &quot;plain&quot; zijn.</translation>
    </message>
    <message>
        <source>Is no session file: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>Is geen sessiebestand: het vermeldt niet &quot;format&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must be a whole number, 1 or more.</source>
        <translation>moet een geheel getal van 1 of meer zijn.</translation>
    </message>
    <message>
        <source>Was saved by a newer Veltrane (session format %1); this one reads format %2.</source>
        <translation>Is opgeslagen door een nieuwere versie van Veltrane (sessieformaat %1); deze versie leest formaat %2.</translation>
    </message>
    <message>
        <source>Is larger than a session file can be.</source>
        <translation>Is groter dan een sessiebestand kan zijn.</translation>
    </message>
    <message>
        <source>a step from 0.001 to 50</source>
        <translation>een stapgrootte van 0.001 tot 50</translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation>een tolerantie van 1e-14 tot 1e-2</translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation>een eindig getal, 0 of groter</translation>
    </message>
    <message>
        <source>a number from 0 to 1e300</source>
        <translation>een getal van 0 tot 1e300</translation>
    </message>
    <message>
        <source>must be %1, or null.</source>
        <translation>moet %1 zijn, of null.</translation>
    </message>
    <message>
        <source>a finite number up to 1</source>
        <translation>een eindig getal tot en met 1</translation>
    </message>
    <message>
        <source>Is a pipe, a socket or a device, not a file.</source>
        <translation>Is een pipe, een socket of een apparaat, geen bestand.</translation>
    </message>
    <message>
        <source>names no quantity: &quot;%1&quot;.</source>
        <translation>noemt geen bestaande grootheid: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must be a value %1 takes.</source>
        <translation>moet een waarde zijn die %1 kan aannemen.</translation>
    </message>
    <message>
        <source>must be above 0 on a logarithmic axis.</source>
        <translation>moet op een logaritmische as groter dan 0 zijn.</translation>
    </message>
    <message>
        <source>names no figure: &quot;%1&quot;.</source>
        <translation>noemt geen bestaand kengetal: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must hold one or two axes.</source>
        <translation>moet één of twee assen bevatten.</translation>
    </message>
    <message>
        <source>must differ from the first axis&apos;s.</source>
        <translation>moet verschillen van die van de eerste as.</translation>
    </message>
    <message>
        <source>make more than %1 runs.</source>
        <translation>geven meer dan %1 simulaties.</translation>
    </message>
    <message>
        <source>must name a time unit in 1 to %1 characters, on one line, with no blank at either end.</source>
        <translation>moet een tijdseenheid van 1 tot en met %1 tekens noemen, op één regel, zonder spatie aan een van de uiteinden.</translation>
    </message>
    <message>
        <source>must hold &quot;steps&quot; or &quot;endTime&quot;, one of them.</source>
        <translation>moet &quot;steps&quot; of &quot;endTime&quot; bevatten, één van beide.</translation>
    </message>
    <message>
        <source>a time above 0, up to 1600000</source>
        <translation>een tijd boven 0, tot 1600000</translation>
    </message>
    <message>
        <source>a finite number above 0</source>
        <translation>een eindig getal boven 0</translation>
    </message>
    <message>
        <source>names no model: &quot;%1&quot;.</source>
        <translation>noemt geen model: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must name a model.</source>
        <translation>moet een model noemen.</translation>
    </message>
</context>
<context>
    <name>StepAdvicePanel</name>
    <message>
        <source>The run left the range at step %1, time %2: %3.</source>
        <translation>De simulatie is bij stap %1, tijd %2, buiten het bereik geraakt: %3.</translation>
    </message>
    <message>
        <source>A smaller step or the adaptive method may keep it in range.</source>
        <translation>Een kleinere stap of de adaptieve methode kan haar binnen het bereik houden.</translation>
    </message>
    <message>
        <source>A smaller step may keep it in range.</source>
        <translation>Een kleinere stap kan haar binnen het bereik houden.</translation>
    </message>
    <message>
        <source>The adaptive method may keep it in range.</source>
        <translation>De adaptieve methode kan haar binnen het bereik houden.</translation>
    </message>
    <message>
        <source>Euler&apos;s orbit drifts %1 over one true period of %2, more than %3 %: the step of %4 is too large for the model.</source>
        <translation>De baan van Euler drijft %1 af over één exacte periode van %2, meer dan %3 %: de stap van %4 is te groot voor het model.</translation>
    </message>
    <message>
        <source>Make this step the model&apos;s; the run begins anew with it</source>
        <translation>Deze stap tot die van het model maken; de simulatie begint ermee opnieuw</translation>
    </message>
    <message>
        <source>Make the adaptive method the model&apos;s, which sizes its own internal steps; the run begins anew with it</source>
        <translation>De adaptieve methode tot die van het model maken, die zelf haar interne stappen bepaalt; de simulatie begint ermee opnieuw</translation>
    </message>
    <message>
        <source>Use the Adaptive Method</source>
        <translation>Adaptieve methode gebruiken</translation>
    </message>
    <message>
        <source>Use Step %1</source>
        <translation>Stap %1 gebruiken</translation>
    </message>
</context>
<context>
    <name>SweepAxisFields</name>
    <message>
        <source>A number from 0 to 1e300 is needed.</source>
        <translation>Een getal van 0 tot 1e300 is vereist.</translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation>Een stap van 0.001 tot 50 tijdseenheden is vereist.</translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation>Een tolerantie van 1e-14 tot 1e-2 is vereist.</translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation>Een eindig getal, 0 of groter, is vereist.</translation>
    </message>
    <message>
        <source>The quantity to vary: the start values, a coefficient, the step or the adaptive method&apos;s tolerance</source>
        <translation>De grootheid die varieert: de startwaarden, een coëfficiënt, de stap of de tolerantie van de adaptieve methode</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 van</translation>
    </message>
    <message>
        <source>The first value, in plain or scientific notation</source>
        <translation>De eerste waarde, in gewone of wetenschappelijke notatie</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 tot</translation>
    </message>
    <message>
        <source>The last value; it may be below the first</source>
        <translation>De laatste waarde; die mag kleiner zijn dan de eerste</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1, aantal simulaties</translation>
    </message>
    <message>
        <source>How many values, both ends included</source>
        <translation>Hoeveel waarden, beide uiteinden meegeteld</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>%1 spaced logarithmically</source>
        <translation>%1 logaritmisch verdeeld</translation>
    </message>
    <message>
        <source>Space the values by equal ratios instead of equal differences; both ends above 0</source>
        <translation>De waarden verdelen met gelijke verhoudingen in plaats van gelijke verschillen; beide uiteinden boven 0</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>simulaties</translation>
    </message>
    <message>
        <source>Logarithmic spacing needs values above 0.</source>
        <translation>Logaritmische verdeling vereist waarden boven 0.</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Konijnen bij de start</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Vossen bij de start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stapgrootte</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerantie</translation>
    </message>
    <message>
        <source>A finite number above 0 is needed.</source>
        <translation>Een eindig getal groter dan 0 is vereist.</translation>
    </message>
</context>
<context>
    <name>SweepPlotView</name>
    <message>
        <source>Save Sweep plot</source>
        <translation>Scangrafiek opslaan</translation>
    </message>
    <message>
        <source>Save sweep plot…</source>
        <translation>Scangrafiek opslaan…</translation>
    </message>
    <message>
        <source>Save the sweep plot</source>
        <translation>De scangrafiek opslaan</translation>
    </message>
    <message>
        <source>Copy sweep plot</source>
        <translation>Scangrafiek kopiëren</translation>
    </message>
    <message>
        <source>Copy the sweep plot</source>
        <translation>De scangrafiek kopiëren</translation>
    </message>
    <message>
        <source>Sweep plot</source>
        <translation>Scangrafiek</translation>
    </message>
    <message>
        <source>Click a run&apos;s point or cell to make it the model and keep its run</source>
        <translation>Klik op het punt of de cel van een simulatie om die tot model te maken en de simulatie te bewaren</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 tegen %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1: %2 runs, %3 with the figure defined.</source>
        <translation>%1: %2 simulaties, %3 met een gedefinieerd kengetal.</translation>
    </message>
</context>
<context>
    <name>SweepTable</name>
    <message>
        <source>end rabbits</source>
        <translation>konijnen aan het eind</translation>
    </message>
    <message>
        <source>end foxes</source>
        <translation>vossen aan het eind</translation>
    </message>
    <message>
        <source>min rabbits</source>
        <translation>konijnen min.</translation>
    </message>
    <message>
        <source>max rabbits</source>
        <translation>konijnen max.</translation>
    </message>
    <message>
        <source>min foxes</source>
        <translation>vossen min.</translation>
    </message>
    <message>
        <source>max foxes</source>
        <translation>vossen max.</translation>
    </message>
    <message>
        <source>measured period</source>
        <translation>gemeten periode</translation>
    </message>
    <message>
        <source>drift</source>
        <translation>drift</translation>
    </message>
    <message>
        <source>half-step change</source>
        <translation>verschil bij halve stap</translation>
    </message>
    <message>
        <source>rabbits</source>
        <translation>konijnen</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>vossen</translation>
    </message>
    <message>
        <source>step</source>
        <translation>stapgrootte</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerantie</translation>
    </message>
    <message>
        <source>left range at step</source>
        <translation>buiten het bereik bij stap</translation>
    </message>
</context>
<context>
    <name>SweepView</name>
    <message>
        <source>Save Sweep Table</source>
        <translation>Scantabel opslaan</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-bestand (*.csv)</translation>
    </message>
    <message>
        <source>First parameter</source>
        <translation>Eerste parameter</translation>
    </message>
    <message>
        <source>Second parameter</source>
        <translation>Tweede parameter</translation>
    </message>
    <message>
        <source>&amp;First parameter</source>
        <translation>&amp;Eerste parameter</translation>
    </message>
    <message>
        <source>Sec&amp;ond parameter</source>
        <translation>T&amp;weede parameter</translation>
    </message>
    <message>
        <source>Sweep a second parameter</source>
        <translation>Een tweede parameter variëren</translation>
    </message>
    <message>
        <source>Vary a second quantity too: every pair of values is a run, shown as a colour map</source>
        <translation>Ook een tweede grootheid variëren: elk paar waarden is een simulatie, getoond als kleurenkaart</translation>
    </message>
    <message>
        <source>Figure shown</source>
        <translation>Getoond kengetal</translation>
    </message>
    <message>
        <source>The figure of each run that the plot shows</source>
        <translation>Het kengetal van elke simulatie dat de grafiek toont</translation>
    </message>
    <message>
        <source>F&amp;igure</source>
        <translation>&amp;Kengetal</translation>
    </message>
    <message>
        <source>Run Sw&amp;eep</source>
        <translation>Scan &amp;starten</translation>
    </message>
    <message>
        <source>Make a full run for every value of the grid, from the present model and start values</source>
        <translation>Een volledige simulatie voor elke waarde van het rooster, vanaf het huidige model en de huidige startwaarden</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Stop the sweep; the runs done so far stay</source>
        <translation>De scan stoppen; de simulaties die al klaar zijn, blijven bewaard</translation>
    </message>
    <message>
        <source>Sweep progress</source>
        <translation>Voortgang van de scan</translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation>%v van %m simulaties</translation>
    </message>
    <message>
        <source>Sweep runs</source>
        <translation>Simulaties van de scan</translation>
    </message>
    <message>
        <source>Each run of the sweep; Enter or a double click makes the run the model and keeps it</source>
        <translation>Elke simulatie van de scan; Enter of dubbelklikken maakt de simulatie tot model en bewaart haar</translation>
    </message>
    <message>
        <source>Use T&amp;his Run</source>
        <translation>Deze simulatie ge&amp;bruiken</translation>
    </message>
    <message>
        <source>Make the chosen run&apos;s values the model and start values, and keep its run</source>
        <translation>De waarden van de gekozen simulatie tot model en startwaarden maken, en de simulatie bewaren</translation>
    </message>
    <message>
        <source>Sa&amp;ve Table…</source>
        <translation>&amp;Tabel opslaan…</translation>
    </message>
    <message>
        <source>Save the sweep&apos;s runs as a CSV table, as the command line&apos;s --sweep-table writes it</source>
        <translation>De simulaties van de scan opslaan als CSV-tabel, zoals de optie --sweep-table van de opdrachtregel die schrijft</translation>
    </message>
    <message>
        <source>The second parameter must differ from the first.</source>
        <translation>De tweede parameter moet verschillen van de eerste.</translation>
    </message>
    <message>
        <source>Computing %1 runs…</source>
        <translation>Bezig met berekenen van %1 simulaties…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Bezig met annuleren…</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation>Gestopt door een fout na %1 van %2 simulaties.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation>Geannuleerd na %1 van %2 simulaties.</translation>
    </message>
    <message>
        <source>%1 runs done.</source>
        <translation>%1 simulaties klaar.</translation>
    </message>
    <message>
        <source>Run %1 of the sweep is the model now, and its run is kept as #%2.</source>
        <translation>Simulatie %1 van de scan is nu het model en is bewaard als #%2.</translation>
    </message>
</context>
<context>
    <name>TableFormWords</name>
    <message>
        <source>Tabs between fields</source>
        <translation>Tabs tussen de velden</translation>
    </message>
    <message>
        <source>Semicolons between fields</source>
        <translation>Puntkomma&apos;s tussen de velden</translation>
    </message>
    <message>
        <source>Commas between fields</source>
        <translation>Komma&apos;s tussen de velden</translation>
    </message>
    <message>
        <source>no decimal marks</source>
        <translation>geen decimaaltekens</translation>
    </message>
    <message>
        <source>decimal commas</source>
        <translation>decimale komma</translation>
    </message>
    <message>
        <source>decimal points</source>
        <translation>decimale punt</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read as %2: should &quot;%3&quot; group thousands in this file, it means %4.</source>
        <translation>&quot;%1&quot; wordt gelezen als %2: scheidt &quot;%3&quot; in dit bestand duizendtallen, dan is het %4.</translation>
    </message>
</context>
<context>
    <name>TimePlotView</name>
    <message>
        <source>Save Time plot</source>
        <translation>Tijdgrafiek opslaan</translation>
    </message>
    <message>
        <source>Save time plot…</source>
        <translation>Tijdgrafiek opslaan…</translation>
    </message>
    <message>
        <source>Save the time plot</source>
        <translation>De tijdgrafiek opslaan</translation>
    </message>
    <message>
        <source>Copy time plot</source>
        <translation>Tijdgrafiek kopiëren</translation>
    </message>
    <message>
        <source>Copy the time plot</source>
        <translation>De tijdgrafiek kopiëren</translation>
    </message>
    <message>
        <source>Time plot of the populations</source>
        <translation>Tijdgrafiek van de populaties</translation>
    </message>
    <message>
        <source>Rabbits on the left scale and foxes on the right against time: the run in blue and maroon, kept runs in their own colours, their foxes dashed, and data opened as squares for the prey and triangles for the predator.</source>
        <translation>Konijnen op de linkerschaal en vossen op de rechterschaal tegen de tijd: de simulatie in blauw en kastanjebruin, bewaarde simulaties in hun eigen kleuren, met hun vossen gestreept, en geopende gegevens als vierkantjes voor de prooi en driehoekjes voor het roofdier.</translation>
    </message>
</context>
<context>
    <name>UnsavedLab</name>
    <message>
        <source>Save the lab&apos;s work as a session before closing?</source>
        <translation>Het werk in het lab als sessie opslaan voor het sluiten?</translation>
    </message>
    <message>
        <source>The kept runs, the fit or the sweep have changed since a session was last saved or opened; closing without saving loses them.</source>
        <translation>De bewaarde simulaties, de fit of de scan zijn veranderd sinds er voor het laatst een sessie is opgeslagen of geopend; sluiten zonder opslaan gooit ze weg.</translation>
    </message>
</context>
<context>
    <name>ZoomGestures</name>
    <message>
        <source>&lt;p&gt;Turn the mouse wheel to zoom in or out about the pointer, drag a box to zoom into it, and double-click to fit the view to the runs and the data again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Draai aan het muiswiel om rond de aanwijzer in of uit te zoomen, sleep een kader om daarop in te zoomen en dubbelklik om de weergave weer aan de simulaties en de gegevens aan te passen.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
