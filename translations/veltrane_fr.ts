<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Takes a whole number from 0 to %1, not %2.</source>
        <translation>Attend un nombre entier de 0 à %1, et non %2.</translation>
    </message>
    <message>
        <source>Takes %1, not %2.</source>
        <translation>Attend %1, et non %2.</translation>
    </message>
    <message>
        <source>Takes %1 or %2, not %3.</source>
        <translation>Attend %1 ou %2, et non %3.</translation>
    </message>
    <message>
        <source>Needs a file name.</source>
        <translation>Nécessite un nom de fichier.</translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation>un nombre fini, positif ou nul</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Speak the language CODE: de, en, es, fr, nl or pt_BR (default: the desktop&apos;s).</source>
        <translation>Utiliser la langue CODE : de, en, es, fr, nl ou pt_BR (par défaut : celle du bureau).</translation>
    </message>
    <message>
        <source>Open a session: its start values, model, run length, kept runs, data and fit; the other options change them. Given alone, or as FILE.veltrane, it opens in the window.</source>
        <translation>Ouvrir une session : ses valeurs initiales, son modèle, sa durée de simulation, ses simulations conservées, ses données et son ajustement ; les autres options les modifient. Indiquée seule, ou sous la forme FILE.veltrane, elle s&apos;ouvre dans la fenêtre.</translation>
    </message>
    <message>
        <source>Foxes at the start, 0 to 2000 (default 200).</source>
        <translation>Renards au départ, de 0 à 2000 (par défaut 200).</translation>
    </message>
    <message>
        <source>Rabbits at the start, 0 to 900000 (default 90000).</source>
        <translation>Lapins au départ, de 0 à 900000 (par défaut 90000).</translation>
    </message>
    <message>
        <source>Steps to run, 0 to 32000 (default 32000, a full run).</source>
        <translation>Nombre de pas à calculer, de 0 à 32000 (par défaut 32000, une simulation complète).</translation>
    </message>
    <message>
        <source>How each step is computed: euler (the default), semi-implicit, heun, rk4 or rk45.</source>
        <translation>Mode de calcul de chaque pas : euler (par défaut), semi-implicit, heun, rk4 ou rk45.</translation>
    </message>
    <message>
        <source>Time units per step, 0.001 to 50 (default 5).</source>
        <translation>Unités de temps par pas, de 0.001 à 50 (par défaut 5).</translation>
    </message>
    <message>
        <source>a width from 0.001 to 50 time units</source>
        <translation>un pas de 0.001 à 50 unités de temps</translation>
    </message>
    <message>
        <source>Relative tolerance of rk45, 1e-14 to 1e-2 (default 1e-10).</source>
        <translation>Tolérance relative de rk45, de 1e-14 à 1e-2 (par défaut 1e-10).</translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation>une tolérance de 1e-14 à 1e-2</translation>
    </message>
    <message>
        <source>Save the numbers: .csv as CSV, others tab-separated.</source>
        <translation>Enregistrer les valeurs : en CSV pour .csv, sinon séparées par des tabulations.</translation>
    </message>
    <message>
        <source>Save the graph; the extension chooses the format.</source>
        <translation>Enregistrer le graphique ; l&apos;extension détermine le format.</translation>
    </message>
    <message>
        <source>Save the phase plane, in any graph format.</source>
        <translation>Enregistrer le plan de phase, dans tout format graphique.</translation>
    </message>
    <message>
        <source>Save the time plot, in any graph format.</source>
        <translation>Enregistrer le graphique temporel, dans tout format graphique.</translation>
    </message>
    <message>
        <source>Print the run&apos;s figures, one key: value a line.</source>
        <translation>Afficher les indicateurs de la simulation, un couple clé: valeur par ligne.</translation>
    </message>
    <message>
        <source>Counts of prey and predator over time: a CSV or TSV file, or lynx-hare for the built-in series; phase planes and time plots show them over the run.</source>
        <translation>Effectifs de proies et de prédateurs au cours du temps : un fichier CSV ou TSV, ou lynx-hare pour la série intégrée ; les plans de phase et les graphiques temporels les superposent à la simulation.</translation>
    </message>
    <message>
        <source>Fit as --fit does, on the counts instead of their logarithms.</source>
        <translation>Ajuster comme --fit, sur les effectifs au lieu de leurs logarithmes.</translation>
    </message>
    <message>
        <source>Fit as --fit does, the start values held at the first counts.</source>
        <translation>Ajuster comme --fit, les valeurs initiales étant fixées aux premiers effectifs.</translation>
    </message>
    <message>
        <source>Instead of one run, a run for each of COUNT values of NAME (rabbits, foxes, a, b, c, d, step or tolerance) from FROM to TO; log:FROM for logarithmic spacing. Several make a grid, the first varying slowest.</source>
        <translation>Au lieu d&apos;une seule simulation, une simulation pour chacune des COUNT valeurs de NAME (rabbits, foxes, a, b, c, d, step ou tolerance) de FROM à TO ; log:FROM pour un espacement logarithmique. Plusieurs balayages forment une grille, le premier variant le plus lentement.</translation>
    </message>
    <message>
        <source>Save the sweep&apos;s figures, one CSV line per run.</source>
        <translation>Enregistrer les indicateurs du balayage, une ligne CSV par simulation.</translation>
    </message>
    <message>
        <source>Threads for the sweep&apos;s runs (default: one per core).</source>
        <translation>Threads pour les simulations du balayage (par défaut : un par cœur).</translation>
    </message>
    <message>
        <source>Only the K-th of N equal parts of the sweep&apos;s runs; the parts&apos; tables put together in order make the whole table.</source>
        <translation>Uniquement la K-ième de N parties égales des simulations du balayage ; les tableaux des parties, mis bout à bout dans l&apos;ordre, donnent le tableau complet.</translation>
    </message>
    <message>
        <source>Only one file can go to standard output.</source>
        <translation>Un seul fichier peut aller sur la sortie standard.</translation>
    </message>
    <message>
        <source>Needs --data, the counts to fit.</source>
        <translation>Nécessite --data, les effectifs à ajuster.</translation>
    </message>
    <message>
        <source>Only one session opens at a time.</source>
        <translation>Une seule session peut être ouverte à la fois.</translation>
    </message>
    <message>
        <source>Given more than once.</source>
        <translation>Indiquée plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>Not an option; options begin with &quot;--&quot;, sessions end in &quot;%1&quot;.</source>
        <translation>Ce n&apos;est pas une option ; les options commencent par &quot;--&quot;, les sessions se terminent par &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option; see veltrane --help.</source>
        <translation>Option inconnue ; voir veltrane --help.</translation>
    </message>
    <message>
        <source>Needs a value: %1.</source>
        <translation>Nécessite une valeur : %1.</translation>
    </message>
    <message>
        <source>Takes no value.</source>
        <translation>N&apos;accepte aucune valeur.</translation>
    </message>
    <message>
        <source>Usage: veltrane [OPTION]... [FILE.veltrane]
</source>
        <translation>Utilisation : veltrane [OPTION]... [FILE.veltrane]
</translation>
    </message>
    <message>
        <source>Runs the foxes and rabbits without a window and saves the numbers, the graph, the pictures and a report. Without arguments, or with only a session and a language, the window opens.</source>
        <translation>Simule les renards et les lapins sans fenêtre et enregistre les valeurs, le graphique, les diagrammes et un rapport. Sans argument, ou avec seulement une session et une langue, la fenêtre s&apos;ouvre.</translation>
    </message>
    <message>
        <source>The model: dR/dt = a R - b R F, dF/dt = c R F - d F for R rabbits and F foxes, advanced in steps of a width by a method; without options, the program&apos;s own system in explicit Euler steps of 5 time units.</source>
        <translation>Le modèle : dR/dt = a R - b R F, dF/dt = c R F - d F pour R lapins et F renards, intégré pas à pas, avec un pas et une méthode donnés ; sans option, le système propre au programme, en pas d&apos;Euler explicite de 5 unités de temps.</translation>
    </message>
    <message>
        <source>Graph files: </source>
        <translation>Fichiers graphiques : </translation>
    </message>
    <message>
        <source>. A file named - goes to standard output (a table tab-separated, a picture as PNG); -.EXT in EXT&apos;s format.</source>
        <translation>. Un fichier nommé - va sur la sortie standard (un tableau séparé par des tabulations, une image en PNG) ; -.EXT au format EXT.</translation>
    </message>
    <message>
        <source>

Options:
</source>
        <translation>

Options :
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when every file was written, 1 when one could not be,
2 for a command line it does not understand or data it cannot read
(nothing is then written).
</source>
        <translation>
Code de sortie : 0 si chaque fichier a été écrit, 1 si l&apos;un n&apos;a pas pu l&apos;être,
2 pour une ligne de commande incomprise ou des données illisibles
(rien n&apos;est alors écrit).
</translation>
    </message>
    <message>
        <source>Sweeps %1 or %2, not %3.</source>
        <translation>Fait varier %1 ou %2, et non %3.</translation>
    </message>
    <message>
        <source>Takes for %1 %2, not %3.</source>
        <translation>Attend pour %1 %2, et non %3.</translation>
    </message>
    <message>
        <source>Takes log spacing between values above 0, not %1.</source>
        <translation>L&apos;espacement logarithmique exige des valeurs supérieures à 0, et non %1.</translation>
    </message>
    <message>
        <source>Takes a COUNT from 1 to %1, not %2.</source>
        <translation>Attend un COUNT de 1 à %1, et non %2.</translation>
    </message>
    <message>
        <source>Cannot go with --sweep, which writes its table alone.</source>
        <translation>Incompatible avec --sweep, qui n&apos;écrit que son tableau.</translation>
    </message>
    <message>
        <source>Takes NAME=FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, not %1.</source>
        <translation>Attend NAME=FROM:TO:COUNT ou NAME=log:FROM:TO:COUNT, et non %1.</translation>
    </message>
    <message>
        <source>Sweeps %1 more than once.</source>
        <translation>Fait varier %1 plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>Makes %1 runs; a sweep makes at most %2.</source>
        <translation>Donne %1 simulations ; un balayage en compte au plus %2.</translation>
    </message>
    <message>
        <source>Takes K/N, part K of N parts with K from 1 to N, not %1.</source>
        <translation>Attend K/N, la partie K sur N parties avec K de 1 à N, et non %1.</translation>
    </message>
    <message>
        <source>Takes a whole number from 1 to %1, not %2.</source>
        <translation>Attend un nombre entier de 1 à %1, et non %2.</translation>
    </message>
    <message>
        <source>Needs --sweep to say which runs to make.</source>
        <translation>Nécessite --sweep pour indiquer les simulations à effectuer.</translation>
    </message>
    <message>
        <source>Works only with --sweep.</source>
        <translation>Ne fonctionne qu&apos;avec --sweep.</translation>
    </message>
    <message>
        <source>Needs --sweep-table FILE for its rows.</source>
        <translation>Nécessite --sweep-table FILE pour ses lignes.</translation>
    </message>
    <message>
        <source>a number from 0 to 1e300</source>
        <translation>un nombre de 0 à 1e300</translation>
    </message>
    <message>
        <source>Holds a line break, a tab or another control character, which a file name cannot hold.</source>
        <translation>Contient un saut de ligne, une tabulation ou un autre caractère de contrôle, qu&apos;un nom de fichier ne peut pas contenir.</translation>
    </message>
    <message>
        <source>Has a file or folder name longer than the %1 bytes the system takes.</source>
        <translation>Contient un nom de fichier ou de dossier plus long que les %1 octets que le système accepte.</translation>
    </message>
    <message>
        <source>Is longer than the %1 bytes the system takes for a path.</source>
        <translation>Est plus long que les %1 octets que le système accepte pour un chemin.</translation>
    </message>
    <message>
        <source>The run left the range at step %1 (time %2): %3; what is written ends at step %4.</source>
        <translation>La simulation est sortie du domaine au pas %1 (temps %2) : %3 ; ce qui est écrit s&apos;arrête au pas %4.</translation>
    </message>
    <message>
        <source>Takes a name of 1 to %1 characters on one line, not %2.</source>
        <translation>Attend un nom de 1 à %1 caractères sur une ligne, et non %2.</translation>
    </message>
    <message>
        <source>What the model&apos;s time counts in, as the axes and figures name it (default: time units); with --fit, the data&apos;s unit unless this names one.</source>
        <translation>L&apos;unité dans laquelle compte le temps du modèle, telle que la nomment les axes et les indicateurs (par défaut : unités de temps) ; avec --fit, celle des données, sauf si cette option en nomme une.</translation>
    </message>
    <message>
        <source>Takes %1 or %2, separated by commas, not %3.</source>
        <translation>Attend %1 ou %2, séparés par des virgules, et non %3.</translation>
    </message>
    <message>
        <source>Save a report of the run as a PDF: the model, the pictures, the figures of the runs they show, the fit and a session&apos;s sweep.</source>
        <translation>Enregistrer un rapport de la simulation en PDF : le modèle, les diagrammes, les indicateurs des simulations qu&apos;ils montrent, l&apos;ajustement et le balayage d&apos;une session.</translation>
    </message>
    <message>
        <source>What each report holds after the model: any of pictures, runs (the runs the pictures show, with their figures), fit and sweep (a session&apos;s), separated by commas (default: all); a part with nothing to show is left out.</source>
        <translation>Ce que contient chaque rapport après le modèle : au choix pictures (diagrammes), runs (les simulations que montrent les diagrammes, avec leurs indicateurs), fit (ajustement) et sweep (le balayage d&apos;une session), séparés par des virgules (par défaut : tous) ; une partie sans contenu est omise.</translation>
    </message>
    <message>
        <source>Works only with --report.</source>
        <translation>Ne fonctionne qu&apos;avec --report.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 has no parameter %2; its parameters are %3.</source>
        <translation>%1 n&apos;a pas de paramètre %2 ; ses paramètres sont %3.</translation>
    </message>
    <message>
        <source>a finite number above 0</source>
        <translation>un nombre fini supérieur à 0</translation>
    </message>
    <message>
        <source>Takes SYMBOL=VALUE, not %1.</source>
        <translation>Attend SYMBOLE=VALEUR, pas %1.</translation>
    </message>
    <message>
        <source>The model to run: lotka-volterra (the default), logistic-prey, rosenzweig-macarthur, holling-iii, beddington-deangelis or leslie-gower, with its own defaults; see --list-models.</source>
        <translation>Le modèle à exécuter : lotka-volterra (par défaut), logistic-prey, rosenzweig-macarthur, holling-iii, beddington-deangelis ou leslie-gower, avec ses propres valeurs par défaut ; voir --list-models.</translation>
    </message>
    <message>
        <source>Set a parameter of the model by its symbol, as --list-models names them (--set K=500000).</source>
        <translation>Fixe un paramètre du modèle par son symbole, tel que --list-models les nomme (--set K=500000).</translation>
    </message>
    <message>
        <source>List the models with their equations, parameters and defaults, and exit.</source>
        <translation>Liste les modèles avec leurs équations, paramètres et valeurs par défaut, puis quitte.</translation>
    </message>
    <message>
        <source>Fit the model&apos;s parameters and the start values to the data, print them, then run the fitted model over the data&apos;s span, by rk45 at the data&apos;s spacing or finer, unless --method, --step or --steps say otherwise.</source>
        <translation>Ajuster les paramètres du modèle et les valeurs de départ aux données, les afficher, puis simuler le modèle ajusté sur la durée des données, par rk45 à l&apos;espacement des données ou plus fin, sauf si --method, --step ou --steps en disent autrement.</translation>
    </message>
    <message>
        <source>Fit as --fit does, the values LIST names held as given: parameters of the model by their symbols, rabbits and foxes for the start values, separated by commas.</source>
        <translation>Ajuster comme --fit, les valeurs que LIST nomme maintenues telles que données : paramètres du modèle par leurs symboles, rabbits et foxes pour les valeurs de départ, séparés par des virgules.</translation>
    </message>
</context>
<context>
    <name>DataPanel</name>
    <message>
        <source>%1: %2 points from %3 to %4 (%5)</source>
        <translation>%1 : %2 points de %3 à %4 (%5)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Open Data</source>
        <translation>Ouvrir des données</translation>
    </message>
    <message>
        <source>Data files (*.csv *.tsv *.txt)</source>
        <translation>Fichiers de données (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Open Data…</source>
        <translation>&amp;Ouvrir des données…</translation>
    </message>
    <message>
        <source>Counts of prey and predator over time, shown over the runs and fitted to: a built-in series or a CSV or TSV file</source>
        <translation>Effectifs de proies et de prédateurs au cours du temps, superposés aux simulations et servant à l&apos;ajustement : une série intégrée ou un fichier CSV ou TSV</translation>
    </message>
    <message>
        <source>From a &amp;file…</source>
        <translation>Depuis un &amp;fichier…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>Effa&amp;cer</translation>
    </message>
    <message>
        <source>Let the data go</source>
        <translation>Abandonner les données</translation>
    </message>
    <message>
        <source>No data: open a series to show it over the runs and fit the model to it.</source>
        <translation>Aucune donnée : ouvrir une série pour la superposer aux simulations et y ajuster le modèle.</translation>
    </message>
</context>
<context>
    <name>DataSeries</name>
    <message>
        <source>Lynx and hare, 1900–1920</source>
        <translation>Lynx et lièvre, 1900–1920</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>lapin</translation>
    </message>
    <message>
        <source>rabbits</source>
        <translation>lapins</translation>
    </message>
    <message>
        <source>hare</source>
        <translation>lièvre</translation>
    </message>
    <message>
        <source>hares</source>
        <translation>lièvres</translation>
    </message>
    <message>
        <source>prey</source>
        <translation>proie</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>renard</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>renards</translation>
    </message>
    <message>
        <source>lynx</source>
        <translation>lynx</translation>
    </message>
    <message>
        <source>predator</source>
        <translation>prédateur</translation>
    </message>
    <message>
        <source>predators</source>
        <translation>prédateurs</translation>
    </message>
    <message>
        <source>years</source>
        <translation>années</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unités de temps</translation>
    </message>
    <message>
        <source>thousands of pelts</source>
        <translation>milliers de peaux</translation>
    </message>
    <message>
        <source>time unit</source>
        <translation>unité de temps</translation>
    </message>
    <message>
        <source>year</source>
        <translation>année</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>generations</source>
        <translation>générations</translation>
    </message>
    <message>
        <source>generation</source>
        <translation>génération</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>That name is a pipe, not a file</source>
        <translation>Ce nom désigne un tube, pas un fichier</translation>
    </message>
    <message>
        <source>That name is a socket, not a file</source>
        <translation>Ce nom désigne un socket, pas un fichier</translation>
    </message>
    <message>
        <source>Is closed</source>
        <translation>La sortie standard est fermée</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Valeur hors limites</translation>
    </message>
    <message>
        <source>No folder can keep the old contents while the file is rewritten</source>
        <translation>Aucun dossier ne peut garder l&apos;ancien contenu pendant la réécriture du fichier</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>As fast as possible</source>
        <translation>Aussi vite que possible</translation>
    </message>
    <message>
        <source>Full run in 10 seconds</source>
        <translation>Simulation complète en 10 secondes</translation>
    </message>
    <message>
        <source>Full run in 30 seconds</source>
        <translation>Simulation complète en 30 secondes</translation>
    </message>
    <message>
        <source>Full run in 60 seconds</source>
        <translation>Simulation complète en 60 secondes</translation>
    </message>
    <message>
        <source>Veltrane Explorer</source>
        <translation>Explorateur Veltrane</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Vitesse de simulation</translation>
    </message>
    <message>
        <source>How fast the main window&apos;s run goes: at once, or slow enough to watch and pause</source>
        <translation>Vitesse de la simulation de la fenêtre principale : instantanée, ou assez lente pour la suivre et la mettre en pause</translation>
    </message>
    <message>
        <source>Run s&amp;peed</source>
        <translation>&amp;Vitesse de simulation</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>&amp;Runs</source>
        <translation>&amp;Simulations</translation>
    </message>
    <message>
        <source>S&amp;weep</source>
        <translation>&amp;Balayage</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Un pas</translation>
    </message>
    <message>
        <source>Advance the main window&apos;s run by one step, pausing it if it goes on, and show the step in the phase plane as an arrow along the tangent at its start: the step explicit Euler takes</source>
        <translation>Faire avancer d&apos;un pas la simulation de la fenêtre principale, en la mettant en pause si elle est en cours, et montrer ce pas dans le plan de phase par une flèche le long de la tangente à son début : le pas que fait Euler explicite</translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <source>start rabbits</source>
        <translation>lapins au départ</translation>
    </message>
    <message>
        <source>The prey at the first time, ± its standard error</source>
        <translation>Les proies au premier instant, ± leur erreur type</translation>
    </message>
    <message>
        <source>start foxes</source>
        <translation>renards au départ</translation>
    </message>
    <message>
        <source>The predator at the first time, ± its standard error</source>
        <translation>Les prédateurs au premier instant, ± leur erreur type</translation>
    </message>
    <message>
        <source>sum of squares</source>
        <translation>somme des carrés</translation>
    </message>
    <message>
        <source>Of the differences between model and counts, on the scale fitted</source>
        <translation>Des écarts entre le modèle et les effectifs, sur l&apos;échelle ajustée</translation>
    </message>
    <message>
        <source>R² rabbits</source>
        <translation>R² lapins</translation>
    </message>
    <message>
        <source>How much of the prey&apos;s variation the model explains, up to 1</source>
        <translation>Part de la variation des proies expliquée par le modèle, au plus 1</translation>
    </message>
    <message>
        <source>R² foxes</source>
        <translation>R² renards</translation>
    </message>
    <message>
        <source>How much of the predator&apos;s variation the model explains, up to 1</source>
        <translation>Part de la variation des prédateurs expliquée par le modèle, au plus 1</translation>
    </message>
    <message>
        <source>iterations</source>
        <translation>itérations</translation>
    </message>
    <message>
        <source>The solver&apos;s iterations</source>
        <translation>Les itérations du solveur</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustement</translation>
    </message>
    <message>
        <source>Plain s&amp;quares</source>
        <translation>Effectifs br&amp;uts, sans logarithme</translation>
    </message>
    <message>
        <source>Fit the counts themselves, which weighs the large counts more, instead of their logarithms</source>
        <translation>Ajuster les effectifs eux-mêmes, ce qui donne plus de poids aux grands effectifs, au lieu de leurs logarithmes</translation>
    </message>
    <message>
        <source>Start values fi&amp;xed to the first row</source>
        <translation>Valeurs initiales fi&amp;xées à la première ligne</translation>
    </message>
    <message>
        <source>Hold the start values at the first row&apos;s counts and fit the coefficients alone</source>
        <translation>Fixer les valeurs initiales aux effectifs de la première ligne et n&apos;ajuster que les coefficients</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Ajuster</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Stop the fit</source>
        <translation>Arrêter l&apos;ajustement</translation>
    </message>
    <message>
        <source>Use T&amp;hese</source>
        <translation>Ut&amp;iliser ces valeurs</translation>
    </message>
    <message>
        <source>Fit under way</source>
        <translation>Ajustement en cours</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Paramètre ajusté</translation>
    </message>
    <message>
        <source>Value ± standard error</source>
        <translation>Valeur ± erreur type</translation>
    </message>
    <message>
        <source>Fit result</source>
        <translation>Résultat de l&apos;ajustement</translation>
    </message>
    <message>
        <source>Open data to fit the model to.</source>
        <translation>Ouvrir des données pour y ajuster le modèle.</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Ajustement en cours…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Fitting… iteration %1, sum of squares %2</source>
        <translation>Ajustement en cours… itération %1, somme des carrés %2</translation>
    </message>
    <message>
        <source>The fit was cancelled; nothing changed.</source>
        <translation>L&apos;ajustement a été annulé ; rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>The fit did not converge: </source>
        <translation>L&apos;ajustement n&apos;a pas convergé : </translation>
    </message>
    <message>
        <source> Nothing changed.</source>
        <translation> Rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>Converged after 1 iteration.</source>
        <translation>Convergence après 1 itération.</translation>
    </message>
    <message>
        <source>Converged after %1 iterations.</source>
        <translation>Convergence après %1 itérations.</translation>
    </message>
    <message>
        <source>Use These set the adaptive method and steps of %1 %2, as the data call for.</source>
        <translation>« Utiliser ces valeurs » a choisi la méthode adaptative et des pas de %1 %2, comme les données le demandent.</translation>
    </message>
    <message>
        <source>Use These set the adaptive method; the step chosen stays.</source>
        <translation>« Utiliser ces valeurs » a choisi la méthode adaptative ; le pas choisi reste.</translation>
    </message>
    <message>
        <source>Use These set steps of %1 %2; the method chosen stays.</source>
        <translation>« Utiliser ces valeurs » a choisi des pas de %1 %2 ; la méthode choisie reste.</translation>
    </message>
    <message>
        <source>The method and step chosen stay.</source>
        <translation>La méthode et le pas choisis restent.</translation>
    </message>
    <message>
        <source>A full run of %1 steps covers %2 %3, the data&apos;s %4 and more.</source>
        <translation>Une simulation complète de %1 pas couvre %2 %3, les %4 des données et plus.</translation>
    </message>
    <message>
        <source>A full run of %1 steps covers %2 %3, short of the data&apos;s %4: a wider step covers them.</source>
        <translation>Une simulation complète de %1 pas couvre %2 %3, moins que les %4 des données : un pas plus grand les couvre.</translation>
    </message>
    <message>
        <source>Make the fitted coefficients the model and the fitted start values the window&apos;s, and keep a run of them. A method and step still the program&apos;s own become the adaptive method in steps a full run of which covers the data; chosen ones stay.</source>
        <translation>Faire des coefficients ajustés le modèle et des valeurs de départ ajustées celles de la fenêtre, et conserver une simulation avec eux. Une méthode et un pas encore ceux du programme deviennent la méthode adaptative, en pas dont une simulation complète couvre les données ; ceux choisis restent.</translation>
    </message>
    <message>
        <source>The fit stopped on an error; nothing changed.</source>
        <translation>L&apos;ajustement s&apos;est arrêté sur une erreur ; rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>How the solver ended, in its own words in the hint</source>
        <translation>Comment le solveur s&apos;est arrêté ; ses propres mots dans l&apos;info-bulle</translation>
    </message>
    <message>
        <source>&amp;Copy Exact Values</source>
        <translation>&amp;Copier les valeurs exactes</translation>
    </message>
    <message>
        <source>Fit the model&apos;s parameters not held and the start values to the data by least squares, while the windows go on</source>
        <translation>Ajuster aux données les paramètres du modèle non maintenus et les valeurs de départ par les moindres carrés, pendant que les fenêtres restent utilisables</translation>
    </message>
    <message>
        <source>A parameter checked is held at the model&apos;s value, not fitted</source>
        <translation>Un paramètre coché est maintenu à la valeur du modèle, sans être ajusté</translation>
    </message>
    <message>
        <source>%1, ± its standard error</source>
        <translation>%1, ± son erreur type</translation>
    </message>
</context>
<context>
    <name>FitVerdict</name>
    <message>
        <source>Settled: a further step lowers the sum of squares by next to nothing.</source>
        <translation>Stabilisé : un pas de plus ne fait presque plus baisser la somme des carrés.</translation>
    </message>
    <message>
        <source>Settled at a minimum: no small change of the values lowers the sum of squares.</source>
        <translation>Stabilisé en un minimum : aucune petite modification des valeurs ne fait baisser la somme des carrés.</translation>
    </message>
    <message>
        <source>Settled: a further step changes the fitted values by next to nothing.</source>
        <translation>Stabilisé : un pas de plus ne modifie presque plus les valeurs ajustées.</translation>
    </message>
    <message>
        <source>The solver reached its limit of iterations before the values settled.</source>
        <translation>Le solveur a atteint sa limite d&apos;itérations avant que les valeurs se stabilisent.</translation>
    </message>
    <message>
        <source>The fit was stopped before it settled.</source>
        <translation>L&apos;ajustement a été arrêté avant de se stabiliser.</translation>
    </message>
    <message>
        <source>The model could not be computed at the values the solver tried.</source>
        <translation>Le modèle n&apos;a pas pu être calculé avec les valeurs essayées par le solveur.</translation>
    </message>
    <message>
        <source>The fit&apos;s solver cannot be loaded: %1</source>
        <translation>Le solveur de l&apos;ajustement ne peut pas être chargé : %1</translation>
    </message>
</context>
<context>
    <name>GraphExportText</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>a name without an extension</source>
        <translation>un nom sans extension</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; file</source>
        <translation>un fichier &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The graph cannot be saved as %1. Choose a name ending in %2</source>
        <translation>Le graphique ne peut pas être enregistré comme %1. Choisissez un nom se terminant par %2</translation>
    </message>
</context>
<context>
    <name>GraphFormats</name>
    <message>
        <source>Enhanced Metafile (*.emf)</source>
        <translation>Métafichier amélioré (*.emf)</translation>
    </message>
    <message>
        <source>Metafile (*.wmf)</source>
        <translation>Métafichier (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Image bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Fichier image JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation>Image GIF CompuServe (*.gif)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>GraphMenu</name>
    <message>
        <source>Copy &amp;Graph</source>
        <translation>Copier le &amp;graphique</translation>
    </message>
    <message>
        <source>Copy &amp;Numbers</source>
        <translation>Copier les &amp;valeurs</translation>
    </message>
    <message>
        <source>&amp;Save Numbers…</source>
        <translation>&amp;Enregistrer les valeurs…</translation>
    </message>
    <message>
        <source>Save Gr&amp;aph…</source>
        <translation>Enregistrer le gr&amp;aphique…</translation>
    </message>
    <message>
        <source>Ex&amp;plorer</source>
        <translation>Ex&amp;plorateur</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Aide de Veltrane</translation>
    </message>
</context>
<context>
    <name>KeptRunLabel</name>
    <message>
        <source>, tolerance %1</source>
        <translation>, tolérance %1</translation>
    </message>
    <message>
        <source>%1, step %2, %3 rabbits, %4 foxes</source>
        <translation>%1, pas %2, %3 lapins, %4 renards</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2 : %3</translation>
    </message>
</context>
<context>
    <name>KeptRunsPanel</name>
    <message>
        <source>Kept runs</source>
        <translation>Simulations conservées</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Enregistrer les simulations</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Dérive</translation>
    </message>
    <message>
        <source>Measured period</source>
        <translation>Période mesurée</translation>
    </message>
    <message>
        <source>True period</source>
        <translation>Période exacte</translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation>Écart au demi-pas</translation>
    </message>
    <message>
        <source>&amp;Run Now</source>
        <translation>&amp;Lancer maintenant</translation>
    </message>
    <message>
        <source>A full run from the main window&apos;s start values with this model, at once, kept here</source>
        <translation>Une simulation complète et immédiate, à partir des valeurs initiales de la fenêtre principale et avec ce modèle, conservée ici</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Reti&amp;rer</translation>
    </message>
    <message>
        <source>Remove the chosen run</source>
        <translation>Retirer la simulation sélectionnée</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Tout &amp;effacer</translation>
    </message>
    <message>
        <source>Remove every kept run</source>
        <translation>Retirer toutes les simulations conservées</translation>
    </message>
    <message>
        <source>Save R&amp;uns…</source>
        <translation>Enre&amp;gistrer les simulations…</translation>
    </message>
    <message>
        <source>Save every kept run as one CSV table</source>
        <translation>Enregistrer toutes les simulations conservées dans un seul tableau CSV</translation>
    </message>
    <message>
        <source>Left the range at step %1, time %2: %3.</source>
        <translation>Sortie du domaine au pas %1, temps %2 : %3.</translation>
    </message>
    <message>
        <source>Every run that ends, or is left after a step, is kept here, up to 12. A tick shows it in the pictures. Drift: how much the orbit grew. Half-step change: how far the run&apos;s end moves when the step is halved; small means the step is small enough. A double click, F2 or the list&apos;s menu gives the chosen run a name of your own.</source>
        <translation>Chaque simulation qui se termine, ou que l&apos;on interrompt après au moins un pas, est conservée ici, jusqu&apos;à 12. Une coche l&apos;affiche dans les diagrammes. Dérive : de combien l&apos;orbite a grandi. Écart au demi-pas : de combien la fin de la simulation se déplace quand le pas est divisé par deux ; une petite valeur signifie que le pas est assez petit. Un double clic, F2 ou le menu de la liste donne à la simulation choisie un nom de votre choix.</translation>
    </message>
    <message>
        <source>&amp;Name…</source>
        <translation>&amp;Nommer…</translation>
    </message>
    <message>
        <source>Name a Run</source>
        <translation>Nommer une simulation</translation>
    </message>
    <message>
        <source>A name for run #%1, or none:</source>
        <translation>Un nom pour la simulation #%1, ou aucun :</translation>
    </message>
</context>
<context>
    <name>LabFilesPanel</name>
    <message>
        <source>Veltrane session (*%1)</source>
        <translation>Session Veltrane (*%1)</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Ouvrir une session</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Enregistrer la session</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Open Sess&amp;ion…</source>
        <translation>Ouvrir une sess&amp;ion…</translation>
    </message>
    <message>
        <source>Bring back a saved session: the model, the start values, the kept runs, the data and the fit</source>
        <translation>Rouvrir une session enregistrée : le modèle, les valeurs initiales, les simulations conservées, les données et l&apos;ajustement</translation>
    </message>
    <message>
        <source>Sa&amp;ve Session…</source>
        <translation>&amp;Enregistrer la session…</translation>
    </message>
    <message>
        <source>Save this session&apos;s work to open again or send on</source>
        <translation>Enregistrer le travail de cette session pour le rouvrir ou le transmettre</translation>
    </message>
    <message>
        <source>What the model is and how to read the figures (F1)</source>
        <translation>Ce qu&apos;est le modèle et comment lire les indicateurs (F1)</translation>
    </message>
    <message>
        <source>Save Rep&amp;ort…</source>
        <translation>Enregistrer le &amp;rapport…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Opening the session was cancelled; the lab is as it was.</source>
        <translation>L&apos;ouverture de la session a été annulée ; le laboratoire est tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>A PDF to hand in: the model, then the parts you choose of the pictures, the runs shown with their figures, the fit and the sweep</source>
        <translation>Un PDF à rendre : le modèle, puis les parties choisies parmi les diagrammes, les simulations affichées avec leurs indicateurs, l&apos;ajustement et le balayage</translation>
    </message>
</context>
<context>
    <name>LabReportText</name>
    <message>
        <source>In the window, at step %1: %2</source>
        <translation>Dans la fenêtre, au pas %1 : %2</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Cycles from the defaults</source>
        <translation>Cycles avec les valeurs par défaut</translation>
    </message>
    <message>
        <source>Foxes eat rabbits and multiply until the rabbits run short, then starve: both rise and fall in cycles, the foxes behind. The run circles the equilibrium anticlockwise; explicit Euler&apos;s orbit slowly grows (the drift).</source>
        <translation>Les renards mangent les lapins et se multiplient jusqu&apos;à ce que les lapins manquent, puis ils meurent de faim : les deux montent et descendent en cycles, les renards en retard. La simulation tourne autour de l&apos;équilibre dans le sens inverse des aiguilles d&apos;une montre ; l&apos;orbite d&apos;Euler explicite grandit lentement (la dérive).</translation>
    </message>
    <message>
        <source>No foxes</source>
        <translation>Sans renards</translation>
    </message>
    <message>
        <source>Nothing holds the rabbits back: they multiply by e every 1/a, 15000 time units, without end. Foxes that have died out do not come back.</source>
        <translation>Rien ne freine les lapins : ils se multiplient par e toutes les 1/a, soit 15000 unités de temps, sans fin. Des renards disparus ne reviennent pas.</translation>
    </message>
    <message>
        <source>Near the equilibrium</source>
        <translation>Près de l&apos;équilibre</translation>
    </message>
    <message>
        <source>Close to the equilibrium the orbit is a small ellipse, one turn of which takes about the small-oscillation period, 2π/√(ad). Orbits farther out take longer.</source>
        <translation>Près de l&apos;équilibre, l&apos;orbite est une petite ellipse dont un tour dure à peu près la période des petites oscillations, 2π/√(ad). Les orbites plus éloignées durent plus longtemps.</translation>
    </message>
    <message>
        <source>Euler against RK4 at a large step</source>
        <translation>Euler contre RK4 avec un grand pas</translation>
    </message>
    <message>
        <source>Explicit Euler, the run, goes along the tangent at each step&apos;s start and spirals outward; RK4, kept beside it, keeps to the true orbit. Step through the run to see each step&apos;s arrow along the tangent.</source>
        <translation>Euler explicite, la simulation, suit la tangente au début de chaque pas et s&apos;éloigne en spirale ; RK4, conservée à côté, reste sur l&apos;orbite exacte. Avancez pas à pas pour voir la flèche de chaque pas le long de la tangente.</translation>
    </message>
    <message>
        <source>The lynx and hare pelts, fitted</source>
        <translation>Les peaux de lynx et de lièvre, ajustées</translation>
    </message>
    <message>
        <source>Hare and lynx pelts traded each year, and the model fitted to them by least squares, each value with its standard error. The fitted run follows the counts&apos; rise and fall, not every peak.</source>
        <translation>Les peaux de lièvre et de lynx vendues chaque année, et le modèle ajusté sur elles par les moindres carrés, chaque valeur avec son erreur type. La simulation ajustée suit la hausse et la baisse des effectifs, pas chaque pic.</translation>
    </message>
    <message>
        <source>the model fitted to the data and its fit used, as Fit and Use These do</source>
        <translation>le modèle ajusté aux données et son ajustement utilisé, comme le font « Ajuster » et « Utiliser ces valeurs »</translation>
    </message>
    <message>
        <source>%1, and a run by %2 kept beside it</source>
        <translation>%1, et une simulation par %2 conservée à côté</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 pas</translation>
    </message>
    <message>
        <source>to time %1</source>
        <translation>jusqu&apos;au temps %1</translation>
    </message>
    <message>
        <source>from the fitted start values</source>
        <translation>à partir des valeurs initiales ajustées</translation>
    </message>
    <message>
        <source>from %1 rabbits and %2 foxes</source>
        <translation>à partir de %1 lapins et %2 renards</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>pas de données</translation>
    </message>
    <message>
        <source>Sets: %1; %2; %3; %4.</source>
        <translation>Règle : %1 ; %2 ; %3 ; %4.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltrane (model changed)</source>
        <translation>Veltrane (modèle modifié)</translation>
    </message>
    <message>
        <source>Save Numbers</source>
        <translation>Enregistrer les valeurs</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Au départ</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Renards au départ</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Renards</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Lapins au départ</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Lapins</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Start the development</source>
        <translation>Lancer l&apos;évolution</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the time</source>
        <translation>Mettre le temps en pause</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Return to the start (t=0)</source>
        <translation>Revenir au début (t=0)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Save the numbers as a table</source>
        <translation>Enregistrer les valeurs sous forme de tableau</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Save the graph</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation>Graphique des populations</translation>
    </message>
    <message>
        <source>Rabbits in blue, in thousands on the right scale, and foxes in maroon on the left scale, from time 0 to 160000. Its menu, on a right-click or the context-menu key or Shift+F10, copies the graph or the numbers, or opens the Explorer.</source>
        <translation>Lapins en bleu, en milliers sur l&apos;échelle de droite, et renards en bordeaux sur l&apos;échelle de gauche, du temps 0 à 160000. Son menu, par un clic droit, la touche de menu contextuel ou Shift+F10, copie le graphique ou les valeurs, ou ouvre l&apos;Explorateur.</translation>
    </message>
    <message>
        <source>The run left the range at step %1, time %2: %3. The read-outs show the last state in range.</source>
        <translation>La simulation est sortie du domaine au pas %1, temps %2 : %3. Les affichages montrent le dernier état dans le domaine.</translation>
    </message>
    <message>
        <source>The run starts from %1 foxes, which this field cannot show: it shows the nearest whole number from 0 to %2. A number typed here replaces the start value.</source>
        <translation>La simulation part de %1 renards, que ce champ ne peut pas afficher : il affiche le nombre entier le plus proche de 0 à %2. Un nombre saisi ici remplace la valeur initiale.</translation>
    </message>
    <message>
        <source>The run starts from %1 rabbits, which this field cannot show: it shows the nearest whole number from 0 to %2. A number typed here replaces the start value.</source>
        <translation>La simulation part de %1 lapins, que ce champ ne peut pas afficher : il affiche le nombre entier le plus proche de 0 à %2. Un nombre saisi ici remplace la valeur initiale.</translation>
    </message>
</context>
<context>
    <name>ModelPanel</name>
    <message>
        <source>Explicit Euler (euler)</source>
        <translation>Euler explicite (euler)</translation>
    </message>
    <message>
        <source>Semi-implicit Euler (semi-implicit)</source>
        <translation>Euler semi-implicite (semi-implicit)</translation>
    </message>
    <message>
        <source>Heun, second order (heun)</source>
        <translation>Heun, ordre 2 (heun)</translation>
    </message>
    <message>
        <source>Runge-Kutta, fourth order (rk4)</source>
        <translation>Runge-Kutta, ordre 4 (rk4)</translation>
    </message>
    <message>
        <source>Adaptive Dormand-Prince (rk45)</source>
        <translation>Dormand-Prince adaptatif (rk45)</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Pas</translation>
    </message>
    <message>
        <source>Time units between two logged states, 0.001 to 50</source>
        <translation>Unités de temps entre deux états enregistrés, de 0.001 à 50</translation>
    </message>
    <message>
        <source>Integration method</source>
        <translation>Méthode d&apos;intégration</translation>
    </message>
    <message>
        <source>How each step is computed</source>
        <translation>Mode de calcul de chaque pas</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Méthode</translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation>&amp;Tolérance</translation>
    </message>
    <message>
        <source>Relative tolerance of the adaptive method, 1e-14 to 1e-2</source>
        <translation>Tolérance relative de la méthode adaptative, de 1e-14 à 1e-2</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Valeurs par &amp;défaut</translation>
    </message>
    <message>
        <source>The populations at which neither changes: d/c rabbits and a/b foxes.</source>
        <translation>Les populations pour lesquelles aucune des deux ne varie : d/c lapins et a/b renards.</translation>
    </message>
    <message>
        <source>The period of the true system&apos;s small orbits around the equilibrium, 2π/√(ad).</source>
        <translation>La période des petites orbites du système exact autour de l&apos;équilibre, 2π/√(ad).</translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation>Un nombre fini, positif ou nul, est requis.</translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation>Un pas de 0.001 à 50 unités de temps est requis.</translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation>Une tolérance de 1e-14 à 1e-2 est requise.</translation>
    </message>
    <message>
        <source>Equilibrium: %1 rabbits, %2 foxes</source>
        <translation>Équilibre : %1 lapins, %2 renards</translation>
    </message>
    <message>
        <source>Equilibrium: none (a coefficient is 0)</source>
        <translation>Équilibre : aucun (un coefficient est nul)</translation>
    </message>
    <message>
        <source>Small-oscillation period: %1</source>
        <translation>Période des petites oscillations : %1</translation>
    </message>
    <message>
        <source>The program&apos;s own run: its coefficients, explicit Euler steps of 5 time units, and its start values, %1 rabbits and %2 foxes</source>
        <translation>La simulation propre au programme : ses coefficients, des pas d’Euler explicite de 5 unités de temps et ses valeurs initiales, %1 lapins et %2 renards</translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation>Valeurs initiales : %1 lapins, %2 renards</translation>
    </message>
    <message>
        <source>The start values of every run from time 0, Run Now&apos;s and the sweeps&apos; too: set in the main window&apos;s fields, by a fit&apos;s Use These, by a run chosen from a sweep or by a session.</source>
        <translation>Les valeurs initiales de chaque simulation depuis le temps 0, y compris celles de « Lancer maintenant » et des balayages : fixées dans les champs de la fenêtre principale, par « Utiliser ces valeurs » d’un ajustement, par une simulation choisie dans un balayage ou par une session.</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Unité de temps</translation>
    </message>
    <message>
        <source>What the model&apos;s time counts in, as the axes and figures name it; a fit&apos;s Use These takes the data&apos;s</source>
        <translation>L&apos;unité dans laquelle compte le temps du modèle, telle que la nomment les axes et les indicateurs ; « Utiliser ces valeurs » d&apos;un ajustement prend celle des données</translation>
    </message>
    <message>
        <source>A name of 1 to %1 characters on one line is needed.</source>
        <translation>Un nom de 1 à %1 caractères sur une ligne est requis.</translation>
    </message>
    <message>
        <source>The steps a run from time 0 takes, and the time it ends at: the window&apos;s run, Run Now&apos;s and the sweeps&apos;.</source>
        <translation>Les pas que fait une simulation depuis le temps 0, et le temps où elle s&apos;arrête : celle de la fenêtre, celle de « Lancer maintenant » et celles des balayages.</translation>
    </message>
    <message>
        <source>How long a run from time 0 goes: a number of steps, up to 32000, or an end time, which it reaches in as many steps as that takes</source>
        <translation>Durée d&apos;une simulation depuis le temps 0 : un nombre de pas, jusqu&apos;à 32000, ou un temps de fin, qu&apos;elle atteint en autant de pas qu&apos;il en faut</translation>
    </message>
    <message>
        <source>Run length: </source>
        <translation>Durée de simulation : </translation>
    </message>
    <message>
        <source>Run len&amp;gth</source>
        <translation>Du&amp;rée de simulation</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unités de temps</translation>
    </message>
    <message>
        <source>Run length in</source>
        <translation>Durée de simulation en</translation>
    </message>
    <message>
        <source>Steps, or an end time in time units; the run stays as long</source>
        <translation>Des pas, ou un temps de fin en unités de temps ; la simulation garde sa durée</translation>
    </message>
    <message>
        <source>A whole number of steps from 1 to 32000 is needed.</source>
        <translation>Un nombre entier de pas de 1 à 32000 est requis.</translation>
    </message>
    <message>
        <source>An end time above 0, up to 1600000 time units, is needed.</source>
        <translation>Un temps de fin supérieur à 0, jusqu&apos;à 1600000 unités de temps, est requis.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <source>Textbook scenarios ready to go: each sets the model, the start values, the method and step, the run length and the data, with a note for the class</source>
        <translation>Des scénarios de manuel prêts à l&apos;emploi : chacun règle le modèle, les valeurs initiales, la méthode et le pas, la durée de simulation et les données, avec une note pour la classe</translation>
    </message>
    <message>
        <source>Run: %1 steps, to time %2</source>
        <translation>Simulation : %1 pas, jusqu&apos;au temps %2</translation>
    </message>
    <message>
        <source>, short of %1: a run holds at most %2 steps</source>
        <translation>, avant %1 : une simulation compte au plus %2 pas</translation>
    </message>
    <message>
        <source>Exactly %1 rabbits and %2 foxes.</source>
        <translation>Exactement %1 lapins et %2 renards.</translation>
    </message>
    <message>
        <source>A finite number above 0 is needed.</source>
        <translation>Un nombre fini strictement positif est requis.</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1 : %2 ; %3</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>strictement positif</translation>
    </message>
    <message>
        <source>0 or more</source>
        <translation>positif ou nul</translation>
    </message>
    <message>
        <source>The model the runs integrate; choosing one gives it its own parameter values, and keeps the step, the method and the run length</source>
        <translation>Le modèle que les simulations intègrent ; en choisir un lui donne ses propres valeurs de paramètres et garde le pas, la méthode et la durée de simulation</translation>
    </message>
    <message>
        <source>M&amp;odel</source>
        <translation>M&amp;odèle</translation>
    </message>
    <message>
        <source>The populations at which neither changes, both above zero.</source>
        <translation>Les populations pour lesquelles aucune des deux ne varie, toutes deux au-dessus de zéro.</translation>
    </message>
    <message>
        <source>Equilibrium: none with both rabbits and foxes</source>
        <translation>Équilibre : aucun avec à la fois des lapins et des renards</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>veltrane: No display found: the window needs a desktop to show on.
Without one, veltrane runs the model from its command line and saves the
numbers and pictures; see veltrane --help.
</source>
        <translation>veltrane : aucun affichage trouvé ; la fenêtre a besoin d&apos;un bureau.
Sans bureau, veltrane simule le modèle depuis sa ligne de commande et
enregistre les valeurs et les diagrammes ; voir veltrane --help.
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
        <translation>Des cycles fermés autour de l&apos;équilibre : chaque départ garde sa propre orbite.</translation>
    </message>
    <message>
        <source>Lotka–Volterra with crowded prey</source>
        <translation>Lotka–Volterra avec proies à l&apos;étroit</translation>
    </message>
    <message>
        <source>Crowded prey: the cycles die down and the run spirals into a stable point.</source>
        <translation>Proies à l&apos;étroit : les cycles s&apos;amortissent et la simulation s&apos;enroule vers un point stable.</translation>
    </message>
    <message>
        <source>Rosenzweig–MacArthur (Holling type II)</source>
        <translation>Rosenzweig–MacArthur (Holling type II)</translation>
    </message>
    <message>
        <source>Past its Hopf point (K about 792000 here): the equilibrium repels and the run settles on a limit cycle (rabbits about 90000 to 430000, foxes 3 to 770), the paradox of enrichment.</source>
        <translation>Au-delà de son point de Hopf (K vers 792000 ici) : l&apos;équilibre repousse et la simulation s&apos;installe sur un cycle limite (lapins entre 90000 et 430000 environ, renards de 3 à 770), le paradoxe de l&apos;enrichissement.</translation>
    </message>
    <message>
        <source>Holling type III</source>
        <translation>Holling type III</translation>
    </message>
    <message>
        <source>The S-shaped response steadies what type II makes a cycle at the same K and h: damped cycles into a stable point.</source>
        <translation>La réponse en S stabilise ce que le type II change en cycle aux mêmes K et h : des cycles amortis vers un point stable.</translation>
    </message>
    <message>
        <source>Beddington–DeAngelis (predator interference)</source>
        <translation>Beddington–DeAngelis (interférence des prédateurs)</translation>
    </message>
    <message>
        <source>Foxes that get in each other&apos;s way steady Rosenzweig–MacArthur&apos;s cycle at the same K and h: the run spirals into a stable point.</source>
        <translation>Des renards qui se gênent stabilisent le cycle de Rosenzweig–MacArthur aux mêmes K et h : la simulation s&apos;enroule vers un point stable.</translation>
    </message>
    <message>
        <source>Leslie–Gower (Holling–Tanner)</source>
        <translation>Leslie–Gower (Holling–Tanner)</translation>
    </message>
    <message>
        <source>Foxes limited by the rabbits there are (q rabbits each): a stable point reached in a few damped swings.</source>
        <translation>Des renards limités par les lapins présents (q lapins chacun) : un point stable atteint en quelques oscillations amorties.</translation>
    </message>
    <message>
        <source>attack rate</source>
        <translation>taux d&apos;attaque</translation>
    </message>
    <message>
        <source>rabbits eaten per rabbit squared and fox, per time unit</source>
        <translation>lapins mangés par lapin au carré et par renard, par unité de temps</translation>
    </message>
    <message>
        <source>fox gain</source>
        <translation>gain des renards</translation>
    </message>
    <message>
        <source>foxes born per rabbit squared and fox, per time unit</source>
        <translation>renards nés par lapin au carré et par renard, par unité de temps</translation>
    </message>
    <message>
        <source>rabbit growth</source>
        <translation>croissance des lapins</translation>
    </message>
    <message>
        <source>how fast rabbits multiply without foxes, per time unit</source>
        <translation>vitesse à laquelle les lapins se multiplient sans renards, par unité de temps</translation>
    </message>
    <message>
        <source>rabbits eaten per rabbit and fox, per time unit</source>
        <translation>lapins mangés par lapin et par renard, par unité de temps</translation>
    </message>
    <message>
        <source>foxes born per rabbit and fox, per time unit</source>
        <translation>renards nés par lapin et par renard, par unité de temps</translation>
    </message>
    <message>
        <source>fox death</source>
        <translation>mortalité des renards</translation>
    </message>
    <message>
        <source>how fast foxes die without rabbits, per time unit</source>
        <translation>vitesse à laquelle les renards meurent sans lapins, par unité de temps</translation>
    </message>
    <message>
        <source>carrying capacity</source>
        <translation>capacité de charge</translation>
    </message>
    <message>
        <source>the most rabbits the land feeds without foxes</source>
        <translation>le plus de lapins que le terrain nourrit sans renards</translation>
    </message>
    <message>
        <source>handling time</source>
        <translation>temps de manipulation</translation>
    </message>
    <message>
        <source>time units a fox spends on each rabbit caught</source>
        <translation>unités de temps qu&apos;un renard passe sur chaque lapin attrapé</translation>
    </message>
    <message>
        <source>interference</source>
        <translation>interférence</translation>
    </message>
    <message>
        <source>how much foxes get in each other&apos;s way, per fox</source>
        <translation>combien les renards se gênent entre eux, par renard</translation>
    </message>
    <message>
        <source>fox growth</source>
        <translation>croissance des renards</translation>
    </message>
    <message>
        <source>how fast foxes multiply with rabbits to spare, per time unit</source>
        <translation>vitesse à laquelle les renards se multiplient quand les lapins abondent, par unité de temps</translation>
    </message>
    <message>
        <source>rabbits each fox needs</source>
        <translation>lapins nécessaires par renard</translation>
    </message>
    <message>
        <source>the rabbits that keep one fox, in rabbits per fox</source>
        <translation>les lapins qui font vivre un renard, en lapins par renard</translation>
    </message>
    <message>
        <source>a, rabbit growth: %1 per time unit</source>
        <translation>a, croissance des lapins : %1 par unité de temps</translation>
    </message>
    <message>
        <source>a, rabbit growth (per %1)</source>
        <translation>a, croissance des lapins (par %1)</translation>
    </message>
    <message>
        <source>b, predation: %1 per fox and time unit</source>
        <translation>b, prédation : %1 par renard et par unité de temps</translation>
    </message>
    <message>
        <source>b, predation (per rabbit, fox and %1)</source>
        <translation>b, prédation (par lapin, renard et %1)</translation>
    </message>
    <message>
        <source>c, fox gain: %1 per rabbit and time unit</source>
        <translation>c, reproduction des renards : %1 par lapin et par unité de temps</translation>
    </message>
    <message>
        <source>c, fox gain (per rabbit, fox and %1)</source>
        <translation>c, reproduction des renards (par lapin, renard et %1)</translation>
    </message>
    <message>
        <source>d, fox death: %1 per time unit</source>
        <translation>d, mortalité des renards : %1 par unité de temps</translation>
    </message>
    <message>
        <source>d, fox death (per %1)</source>
        <translation>d, mortalité des renards (par %1)</translation>
    </message>
    <message>
        <source>Rabbit growth a, per time unit.</source>
        <translation>Croissance des lapins a, par unité de temps.</translation>
    </message>
    <message>
        <source>Predation b, per rabbit, fox and time unit.</source>
        <translation>Prédation b, par lapin, par renard et par unité de temps.</translation>
    </message>
    <message>
        <source>Fox gain c, per rabbit, fox and time unit.</source>
        <translation>Reproduction des renards c, par lapin, par renard et par unité de temps.</translation>
    </message>
    <message>
        <source>Fox death d, per time unit.</source>
        <translation>Mortalité des renards d, par unité de temps.</translation>
    </message>
</context>
<context>
    <name>PhasePlaneView</name>
    <message>
        <source>Save Phase plane</source>
        <translation>Enregistrer le plan de phase</translation>
    </message>
    <message>
        <source>Save phase plane…</source>
        <translation>Enregistrer le plan de phase…</translation>
    </message>
    <message>
        <source>Save the phase plane</source>
        <translation>Enregistrer le plan de phase</translation>
    </message>
    <message>
        <source>Copy phase plane</source>
        <translation>Copier le plan de phase</translation>
    </message>
    <message>
        <source>Copy the phase plane</source>
        <translation>Copier le plan de phase</translation>
    </message>
    <message>
        <source>Phase plane of the populations</source>
        <translation>Plan de phase des populations</translation>
    </message>
    <message>
        <source>&lt;p&gt;Rabbits across, foxes up. The run&apos;s orbit is black; the true system&apos;s orbit through the same start, dashed in orange, is what an exact method would follow.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drift&lt;/b&gt;: how much the run&apos;s orbit grew over the run, in percent. The true system keeps to its orbit, so any drift is the method&apos;s.&lt;br&gt;&lt;b&gt;Measured period&lt;/b&gt;: the time between the run&apos;s last two rabbit peaks.&lt;br&gt;&lt;b&gt;True period&lt;/b&gt;: the time the true system takes once round its orbit through the start.&lt;br&gt;&lt;b&gt;Small-oscillation period&lt;/b&gt;: the period of small orbits close to the equilibrium, 2π/√(ad); larger orbits take longer.&lt;br&gt;&lt;b&gt;Half-step change&lt;/b&gt;: how far the run&apos;s end moves when the step is halved. Small means the step is small enough.&lt;br&gt;&lt;b&gt;Equilibrium&lt;/b&gt;: the populations at which neither changes.&lt;/p&gt;&lt;p&gt;Data opened in the Explorer show as crosses where both counts were observed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lapins en abscisse, renards en ordonnée. L&apos;orbite de la simulation est en noir ; l&apos;orbite du système exact passant par le même point de départ, en tirets orange, est celle que suivrait une méthode exacte.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dérive&lt;/b&gt; : de combien l&apos;orbite de la simulation a grandi au cours de la simulation, en pourcentage. Le système exact reste sur son orbite : toute dérive vient donc de la méthode.&lt;br&gt;&lt;b&gt;Période mesurée&lt;/b&gt; : le temps entre les deux derniers pics de lapins de la simulation.&lt;br&gt;&lt;b&gt;Période exacte&lt;/b&gt; : le temps que met le système exact pour parcourir une fois son orbite passant par le point de départ.&lt;br&gt;&lt;b&gt;Période des petites oscillations&lt;/b&gt; : la période des petites orbites proches de l&apos;équilibre, 2π/√(ad) ; les orbites plus grandes durent plus longtemps.&lt;br&gt;&lt;b&gt;Écart au demi-pas&lt;/b&gt; : de combien la fin de la simulation se déplace quand le pas est divisé par deux. Une petite valeur signifie que le pas est assez petit.&lt;br&gt;&lt;b&gt;Équilibre&lt;/b&gt; : les populations pour lesquelles aucune des deux ne varie.&lt;/p&gt;&lt;p&gt;Les données ouvertes dans l&apos;Explorateur apparaissent sous forme de croix là où les deux effectifs ont été observés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rabbits across, foxes up: the run&apos;s orbit around the equilibrium, and the true system&apos;s orbit dashed.</source>
        <translation>Lapins en abscisse, renards en ordonnée : l&apos;orbite de la simulation autour de l&apos;équilibre et, en tirets, l&apos;orbite du système exact.</translation>
    </message>
    <message>
        <source>The arrow: the last step along the tangent at its start, from %1 rabbits and %2 foxes to %3 and %4; the run&apos;s method reached %5 and %6.</source>
        <translation>La flèche : le dernier pas le long de la tangente à son début, de %1 lapins et %2 renards à %3 et %4 ; la méthode de la simulation a atteint %5 et %6.</translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>Names the time a second time.</source>
        <translation>Désigne une deuxième fois le temps.</translation>
    </message>
    <message>
        <source>Names the prey a second time.</source>
        <translation>Désigne une deuxième fois les proies.</translation>
    </message>
    <message>
        <source>Names the predator a second time.</source>
        <translation>Désigne une deuxième fois les prédateurs.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>Needs at least three rows with a time and a count; has %1.</source>
        <translation>Nécessite au moins trois lignes avec un temps et un effectif ; en contient %1.</translation>
    </message>
    <message>
        <source>Needs three columns, the time, the prey and the predator, separated by commas, tabs or semicolons.</source>
        <translation>Nécessite trois colonnes, le temps, les proies et les prédateurs, séparées par des virgules, des tabulations ou des points-virgules.</translation>
    </message>
    <message>
        <source>Has %1 columns where three are needed: the time, the prey and the predator.</source>
        <translation>Contient %1 colonnes alors qu&apos;il en faut trois : le temps, les proies et les prédateurs.</translation>
    </message>
    <message>
        <source>Has %1 fields where the first row has %2.</source>
        <translation>Contient %1 champs alors que la première ligne en contient %2.</translation>
    </message>
    <message>
        <source>The time is missing.</source>
        <translation>Le temps manque.</translation>
    </message>
    <message>
        <source>The time %1 does not come after %2.</source>
        <translation>Le temps %1 n&apos;est pas postérieur à %2.</translation>
    </message>
    <message>
        <source>The count %1 is below zero.</source>
        <translation>L&apos;effectif %1 est inférieur à zéro.</translation>
    </message>
    <message>
        <source>The file is larger than 100 MB.</source>
        <translation>Le fichier dépasse 100 Mo.</translation>
    </message>
    <message>
        <source>Text follows the closing quote.</source>
        <translation>Du texte suit le guillemet fermant.</translation>
    </message>
    <message>
        <source>The quote is not closed.</source>
        <translation>Le guillemet n&apos;est pas fermé.</translation>
    </message>
    <message>
        <source>no equilibrium to measure against</source>
        <translation>aucun équilibre de référence</translation>
    </message>
    <message>
        <source>the run ended at zero</source>
        <translation>la simulation a fini à zéro</translation>
    </message>
    <message>
        <source>left the range</source>
        <translation>sortie du domaine</translation>
    </message>
    <message>
        <source>no closed orbits</source>
        <translation>pas d&apos;orbites fermées</translation>
    </message>
    <message>
        <source>rabbits at or below zero</source>
        <translation>lapins à zéro ou moins</translation>
    </message>
    <message>
        <source>foxes at or below zero</source>
        <translation>renards à zéro ou moins</translation>
    </message>
    <message>
        <source>start at the equilibrium</source>
        <translation>départ à l&apos;équilibre</translation>
    </message>
    <message>
        <source>fewer than two peaks</source>
        <translation>moins de deux pics</translation>
    </message>
    <message>
        <source>A NUL byte: the file is not text.</source>
        <translation>Un octet NUL : le fichier n&apos;est pas du texte.</translation>
    </message>
    <message>
        <source>Bytes that are not UTF-8 text.</source>
        <translation>Des octets qui ne sont pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>its orbit leaves the range of numbers</source>
        <translation>son orbite sort du domaine des nombres</translation>
    </message>
    <message>
        <source>no return found</source>
        <translation>aucun retour trouvé</translation>
    </message>
    <message>
        <source>a population beyond 1e300, or no number</source>
        <translation>une population au-delà de 1e300, ou pas un nombre</translation>
    </message>
    <message>
        <source>rabbits below zero</source>
        <translation>lapins sous zéro</translation>
    </message>
    <message>
        <source>foxes below zero</source>
        <translation>renards sous zéro</translation>
    </message>
    <message>
        <source>the adaptive method&apos;s internal step fell below what the step&apos;s time resolves</source>
        <translation>le pas interne de la méthode adaptative est tombé sous ce que le temps du pas résout</translation>
    </message>
    <message>
        <source>the adaptive method needed more than %1 internal steps for one step</source>
        <translation>la méthode adaptative a demandé plus de %1 pas internes pour un pas</translation>
    </message>
    <message>
        <source>the half-step run left the range</source>
        <translation>la simulation au demi-pas est sortie du domaine</translation>
    </message>
    <message>
        <source>while the run goes on</source>
        <translation>pendant que la simulation se poursuit</translation>
    </message>
    <message>
        <source>The data are too few or vary too little to give a first guess.</source>
        <translation>Les données sont trop peu nombreuses ou varient trop peu pour donner une première estimation.</translation>
    </message>
    <message>
        <source>The data give a first guess with a coefficient at or below zero.</source>
        <translation>Les données donnent une première estimation avec un coefficient nul ou négatif.</translation>
    </message>
    <message>
        <source>A series has no count above zero.</source>
        <translation>Une série n&apos;a aucun effectif supérieur à zéro.</translation>
    </message>
    <message>
        <source>A count of 0 has no logarithm; fit plain squares instead.</source>
        <translation>Un effectif de 0 n&apos;a pas de logarithme ; ajustez plutôt les effectifs bruts.</translation>
    </message>
    <message>
        <source>The first point needs both counts above 0 to start from.</source>
        <translation>Le premier point doit avoir ses deux effectifs supérieurs à 0 pour servir de départ.</translation>
    </message>
    <message>
        <source>Is a pipe, a socket or a device, not a file.</source>
        <translation>Est un tube, un socket ou un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number: the decimal mark is &quot;%2&quot;, as on line %3.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre : le séparateur décimal est &quot;%2&quot;, comme à la ligne %3.</translation>
    </message>
    <message>
        <source>no closed orbits in this model</source>
        <translation>pas d&apos;orbites fermées dans ce modèle</translation>
    </message>
    <message>
        <source>no equilibrium with both populations above zero</source>
        <translation>pas d&apos;équilibre où les deux populations dépassent zéro</translation>
    </message>
    <message>
        <source>no rabbits left, which the model divides by</source>
        <translation>plus de lapins, par lesquels le modèle divise</translation>
    </message>
    <message>
        <source>Every value is held: nothing is left to fit.</source>
        <translation>Chaque valeur est maintenue : il ne reste rien à ajuster.</translation>
    </message>
</context>
<context>
    <name>PictureFrame</name>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Show the picture full screen (F11)</source>
        <translation>Afficher l&apos;image en plein écran (F11)</translation>
    </message>
</context>
<context>
    <name>PictureText</name>
    <message>
        <source>Equilibrium: </source>
        <translation>Équilibre : </translation>
    </message>
    <message>
        <source>%1 rabbits, %2 foxes</source>
        <translation>%1 lapins, %2 renards</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <translation>%1, pas %2</translation>
    </message>
    <message>
        <source>Drift: </source>
        <translation>Dérive : </translation>
    </message>
    <message>
        <source>Measured period: </source>
        <translation>Période mesurée : </translation>
    </message>
    <message>
        <source>True period: </source>
        <translation>Période exacte : </translation>
    </message>
    <message>
        <source>Small-oscillation period: </source>
        <translation>Période des petites oscillations : </translation>
    </message>
    <message>
        <source>Half-step change: </source>
        <translation>Écart au demi-pas : </translation>
    </message>
    <message>
        <source>Left the range at step </source>
        <translation>Sortie du domaine au pas </translation>
    </message>
    <message>
        <source>%1, time %2</source>
        <translation>%1, au temps %2</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Simulation : %1</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Lapins au départ</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Renards au départ</translation>
    </message>
    <message>
        <source>Tolerance of rk45 (relative)</source>
        <translation>Tolérance de rk45 (relative)</translation>
    </message>
    <message>
        <source>Rabbits at the end</source>
        <translation>Lapins à la fin</translation>
    </message>
    <message>
        <source>Foxes at the end</source>
        <translation>Renards à la fin</translation>
    </message>
    <message>
        <source>Fewest rabbits</source>
        <translation>Minimum de lapins</translation>
    </message>
    <message>
        <source>Most rabbits</source>
        <translation>Maximum de lapins</translation>
    </message>
    <message>
        <source>Fewest foxes</source>
        <translation>Minimum de renards</translation>
    </message>
    <message>
        <source>Most foxes</source>
        <translation>Maximum de renards</translation>
    </message>
    <message>
        <source>Drift (%)</source>
        <translation>Dérive (%)</translation>
    </message>
    <message>
        <source>Half-step change (%)</source>
        <translation>Écart au demi-pas (%)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Rabbits (x 1000)</source>
        <translation>Lapins (x 1000)</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Lapins</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Renards</translation>
    </message>
    <message>
        <source>True orbit</source>
        <translation>Orbite exacte</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Dernier point</translation>
    </message>
    <message>
        <source>Equilibrium</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Figure undefined</source>
        <translation>Indicateur non défini</translation>
    </message>
    <message>
        <source>Present model</source>
        <translation>Modèle actuel</translation>
    </message>
    <message>
        <source>Time (%1)</source>
        <translation>Temps (%1)</translation>
    </message>
    <message>
        <source>%1: rabbits</source>
        <translation>%1 : lapins</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>renards</translation>
    </message>
    <message>
        <source>%1 rabbits</source>
        <translation>%1 lapins</translation>
    </message>
    <message>
        <source>%1 foxes</source>
        <translation>%1 renards</translation>
    </message>
    <message>
        <source>Run, left the range at step %1</source>
        <translation>Simulation, sortie du domaine au pas %1</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <comment>each population at rest and its name</comment>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Step (%1)</source>
        <translation>Pas (%1)</translation>
    </message>
    <message>
        <source>Measured period (%1)</source>
        <translation>Période mesurée (%1)</translation>
    </message>
    <message>
        <source>Runs in other units than the data&apos;s %1 are not drawn</source>
        <translation>Les simulations dans d&apos;autres unités que les %1 des données ne sont pas tracées</translation>
    </message>
    <message>
        <source>Runs in %1 are not drawn on the data&apos;s %2</source>
        <translation>Les simulations en %1 ne sont pas tracées sur les %2 des données</translation>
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
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Step along the tangent</source>
        <translation>Pas le long de la tangente</translation>
    </message>
    <message>
        <source>#%1, left the range at step %2</source>
        <translation>#%1, sortie du domaine au pas %2</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>#%1: %2</source>
        <translation>#%1 : %2</translation>
    </message>
    <message>
        <source>%1: foxes</source>
        <translation>%1 : renards</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>la simulation</translation>
    </message>
    <message>
        <source>Left the range, partly beyond the view: %1</source>
        <translation>Sortie du domaine, en partie hors de la vue : %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Veltrane full screen</source>
        <translation>Veltrane en plein écran</translation>
    </message>
    <message>
        <source>Space starts or pauses the run, Home takes it back to time 0, F11 or Escape leaves the full screen.</source>
        <translation>Espace lance ou met en pause la simulation, Début la ramène au temps 0, F11 ou Échap quitte le plein écran.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Renards</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Lapins</translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation>Graphique des populations</translation>
    </message>
    <message>
        <source>Foxes in maroon on the left scale and rabbits in blue, in thousands, on the right scale, against time.</source>
        <translation>Renards en bordeaux sur l&apos;échelle de gauche et lapins en bleu, en milliers, sur l&apos;échelle de droite, en fonction du temps.</translation>
    </message>
</context>
<context>
    <name>ReadableNumberField</name>
    <message>
        <source>Exact value: %1</source>
        <translation>Valeur exacte : %1</translation>
    </message>
</context>
<context>
    <name>ReportPartsDialog</name>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>What goes in the report, after the model:</source>
        <translation>Ce qui figure dans le rapport, après le modèle :</translation>
    </message>
    <message>
        <source>&amp;Pictures: the main graph, the time plot and the phase plane</source>
        <translation>&amp;Diagrammes : le graphique principal, le graphique temporel et le plan de phase</translation>
    </message>
    <message>
        <source>The &amp;runs shown, with their figures</source>
        <translation>Les &amp;simulations affichées, avec leurs indicateurs</translation>
    </message>
    <message>
        <source>The &amp;fit to the data</source>
        <translation>L&apos;&amp;ajustement aux données</translation>
    </message>
    <message>
        <source>The &amp;fit to the data (none made)</source>
        <translation>L&apos;&amp;ajustement aux données (aucun fait)</translation>
    </message>
    <message>
        <source>The s&amp;weep: its settings, its plot and its runs</source>
        <translation>Le &amp;balayage : ses réglages, son graphique et ses simulations</translation>
    </message>
    <message>
        <source>The s&amp;weep (none made)</source>
        <translation>Le &amp;balayage (aucun fait)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
</context>
<context>
    <name>ReportSweepText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 values from %3 to %4, spaced logarithmically</source>
        <translation>%1 : %2 valeurs de %3 à %4, réparties logarithmiquement</translation>
    </message>
    <message>
        <source>%1: %2 values from %3 to %4, spaced evenly</source>
        <translation>%1 : %2 valeurs de %3 à %4, réparties régulièrement</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>pas %1</translation>
    </message>
    <message>
        <source>tolerance %1</source>
        <translation>tolérance %1</translation>
    </message>
    <message>
        <source>%1 rabbits</source>
        <translation>%1 lapins</translation>
    </message>
    <message>
        <source>%1 foxes</source>
        <translation>%1 renards</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 pas</translation>
    </message>
    <message>
        <source>The same in every run: %1.</source>
        <translation>Identique dans chaque simulation : %1.</translation>
    </message>
    <message>
        <source>Figure shown: %1</source>
        <translation>Indicateur affiché : %1</translation>
    </message>
    <message>
        <source>%1 runs.</source>
        <translation>%1 simulations.</translation>
    </message>
    <message>
        <source>Still computing: %1 of %2 runs were done when the report was made.</source>
        <translation>Calcul en cours : %1 simulations sur %2 étaient faites quand le rapport a été créé.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation>Annulé après %1 simulations sur %2.</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation>Arrêté par une erreur après %1 simulations sur %2.</translation>
    </message>
    <message>
        <source>The table lists %1 of the %2 runs, spread evenly over them; the Sweep tab&apos;s Save Table, or the command line&apos;s --sweep-table, writes them all.</source>
        <translation>Le tableau donne %1 des %2 simulations, réparties régulièrement ; Enregistrer le tableau dans l&apos;onglet Balayage, ou --sweep-table en ligne de commande, les écrit toutes.</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>explicit Euler</source>
        <translation>Euler explicite</translation>
    </message>
    <message>
        <source>semi-implicit (symplectic) Euler</source>
        <translation>Euler semi-implicite (symplectique)</translation>
    </message>
    <message>
        <source>Heun&apos;s method, second order</source>
        <translation>méthode de Heun, ordre 2</translation>
    </message>
    <message>
        <source>classic Runge-Kutta, fourth order</source>
        <translation>Runge-Kutta classique, ordre 4</translation>
    </message>
    <message>
        <source>adaptive Dormand-Prince 5(4)</source>
        <translation>Dormand-Prince adaptatif 5(4)</translation>
    </message>
    <message>
        <source>The model</source>
        <translation>Le modèle</translation>
    </message>
    <message>
        <source>dR/dt = a R - b R F and dF/dt = c R F - d F, for R rabbits and F foxes.</source>
        <translation>dR/dt = a R - b R F et dF/dt = c R F - d F, pour R lapins et F renards.</translation>
    </message>
    <message>
        <source>Method: %1, steps of %2 time units</source>
        <translation>Méthode : %1, pas de %2 unités de temps</translation>
    </message>
    <message>
        <source>, relative tolerance %1</source>
        <translation>, tolérance relative %1</translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation>Valeurs initiales : %1 lapins, %2 renards</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Données : %1</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Dérive</translation>
    </message>
    <message>
        <source>Measured period</source>
        <translation>Période mesurée</translation>
    </message>
    <message>
        <source>True period</source>
        <translation>Période exacte</translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation>Écart au demi-pas</translation>
    </message>
    <message>
        <source>Periods in time units. Drift: how much a run&apos;s orbit grew; the true system keeps to its orbit. Half-step change: how far a run&apos;s end moves when its step is halved.</source>
        <translation>Périodes en unités de temps. Dérive : de combien l&apos;orbite d&apos;une simulation a grandi ; le système exact reste sur son orbite. Écart au demi-pas : de combien la fin d&apos;une simulation se déplace quand son pas est divisé par deux.</translation>
    </message>
    <message>
        <source>The fit to the data</source>
        <translation>L&apos;ajustement aux données</translation>
    </message>
    <message>
        <source>Start rabbits: %1</source>
        <translation>Lapins au départ : %1</translation>
    </message>
    <message>
        <source>Start foxes: %1</source>
        <translation>Renards au départ : %1</translation>
    </message>
    <message>
        <source>Sum of squares: %1; R² rabbits %2, foxes %3</source>
        <translation>Somme des carrés : %1 ; R² lapins %2, renards %3</translation>
    </message>
    <message>
        <source>Converged in %1 iterations</source>
        <translation>Convergence en %1 itérations</translation>
    </message>
    <message>
        <source>Did not converge (%1 iterations)</source>
        <translation>Pas de convergence (%1 itérations)</translation>
    </message>
    <message>
        <source>Veltrane report</source>
        <translation>Rapport Veltrane</translation>
    </message>
    <message>
        <source>The main graph</source>
        <translation>Le graphique principal</translation>
    </message>
    <message>
        <source>The time plot</source>
        <translation>Le graphique temporel</translation>
    </message>
    <message>
        <source>The phase plane</source>
        <translation>Le plan de phase</translation>
    </message>
    <message>
        <source>Foxes on the left scale, in dark red; rabbits in thousands on the right scale, in blue; time runs to the right, over the run&apos;s steps.</source>
        <translation>Renards sur l&apos;échelle de gauche, en rouge foncé ; lapins en milliers sur l&apos;échelle de droite, en bleu ; le temps avance vers la droite, au fil des pas de la simulation.</translation>
    </message>
    <message>
        <source>The runs shown</source>
        <translation>Les simulations affichées</translation>
    </message>
    <message>
        <source>Hidden in the Explorer, and so left out: %1.</source>
        <translation>Masquées dans l&apos;Explorateur, donc omises : %1.</translation>
    </message>
    <message>
        <source>No run is shown.</source>
        <translation>Aucune simulation n&apos;est affichée.</translation>
    </message>
    <message>
        <source>The sweep</source>
        <translation>Le balayage</translation>
    </message>
    <message>
        <source>The sweep plot</source>
        <translation>Le graphique du balayage</translation>
    </message>
    <message>
        <source>The sweep&apos;s runs</source>
        <translation>Les simulations du balayage</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name cannot hold. Remove it and try again.</source>
        <translation>Le nom contient un saut de ligne, une tabulation ou un autre caractère de contrôle, ce qui est impossible dans un nom de fichier. Supprimez ce caractère et réessayez.</translation>
    </message>
    <message>
        <source>A file or folder name in it is longer than the %1 bytes the system takes. Choose a shorter name.</source>
        <translation>Un nom de fichier ou de dossier qu&apos;il contient dépasse les %1 octets admis par le système. Choisissez un nom plus court.</translation>
    </message>
    <message>
        <source>The whole path is longer than the %1 bytes the system takes. Choose a shorter name or a folder nearer the top.</source>
        <translation>Le chemin complet dépasse les %1 octets admis par le système. Choisissez un nom plus court ou un dossier plus proche de la racine.</translation>
    </message>
    <message>
        <source>%1
The folder does not exist. Check the path and try again.</source>
        <translation>%1
Le dossier n&apos;existe pas. Vérifiez le chemin et réessayez.</translation>
    </message>
</context>
<context>
    <name>SaveNotices</name>
    <message>
        <source>A save of &quot;%1&quot; was interrupted; its old contents are kept in &quot;%2&quot;</source>
        <translation>L&apos;enregistrement de &quot;%1&quot; a été interrompu ; l&apos;ancien contenu est gardé dans &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>SessionOpening</name>
    <message>
        <source>Open Session</source>
        <translation>Ouvrir une session</translation>
    </message>
    <message>
        <source>Making the session&apos;s kept runs anew…</source>
        <translation>Recalcul des simulations conservées de la session…</translation>
    </message>
    <message>
        <source>Cancelling after the step under way…</source>
        <translation>Annulation après le pas en cours…</translation>
    </message>
</context>
<context>
    <name>SessionText</name>
    <message>
        <source>must be an object.</source>
        <translation>doit être un objet.</translation>
    </message>
    <message>
        <source>is missing.</source>
        <translation>manque.</translation>
    </message>
    <message>
        <source>must be %1.</source>
        <translation>doit être %1.</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2.</source>
        <translation>doit être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>must be true or false.</source>
        <translation>doit être true ou false.</translation>
    </message>
    <message>
        <source>must be text.</source>
        <translation>doit être du texte.</translation>
    </message>
    <message>
        <source>must be a list.</source>
        <translation>doit être une liste.</translation>
    </message>
    <message>
        <source>names no method: &quot;%1&quot;.</source>
        <translation>ne désigne aucune méthode : &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>holds %1 runs; at most %2 are kept.</source>
        <translation>contient %1 simulations ; %2 au plus sont conservées.</translation>
    </message>
    <message>
        <source>is another run&apos;s number too.</source>
        <translation>est aussi le numéro d&apos;une autre simulation.</translation>
    </message>
    <message>
        <source>must be a count, 0 or more, or null.</source>
        <translation>doit être un effectif (0 ou plus) ou null.</translation>
    </message>
    <message>
        <source>must be [time, rabbits, foxes].</source>
        <translation>doit être [temps, lapins, renards].</translation>
    </message>
    <message>
        <source>has no count.</source>
        <translation>n&apos;a pas d&apos;effectif.</translation>
    </message>
    <message>
        <source>must come after the point before it.</source>
        <translation>doit être postérieur au point précédent.</translation>
    </message>
    <message>
        <source>must hold three points at least.</source>
        <translation>doit contenir au moins trois points.</translation>
    </message>
    <message>
        <source>must be &quot;logarithms&quot; or &quot;plain&quot;.</source>
        <translation>doit être &quot;logarithms&quot; ou &quot;plain&quot;.</translation>
    </message>
    <message>
        <source>Is no session file: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>N&apos;est pas un fichier de session : il n&apos;indique pas &quot;format&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must be a whole number, 1 or more.</source>
        <translation>doit être un nombre entier supérieur ou égal à 1.</translation>
    </message>
    <message>
        <source>Was saved by a newer Veltrane (session format %1); this one reads format %2.</source>
        <translation>A été enregistré par une version plus récente de Veltrane (format de session %1) ; celle-ci lit le format %2.</translation>
    </message>
    <message>
        <source>Is larger than a session file can be.</source>
        <translation>Est plus volumineux que ne peut l&apos;être un fichier de session.</translation>
    </message>
    <message>
        <source>a step from 0.001 to 50</source>
        <translation>un pas de 0.001 à 50</translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation>une tolérance de 1e-14 à 1e-2</translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation>un nombre fini, positif ou nul</translation>
    </message>
    <message>
        <source>a number from 0 to 1e300</source>
        <translation>un nombre de 0 à 1e300</translation>
    </message>
    <message>
        <source>must be %1, or null.</source>
        <translation>doit être %1, ou null.</translation>
    </message>
    <message>
        <source>a finite number up to 1</source>
        <translation>un nombre fini jusqu&apos;à 1</translation>
    </message>
    <message>
        <source>Is a pipe, a socket or a device, not a file.</source>
        <translation>Est un tube, un socket ou un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>names no quantity: &quot;%1&quot;.</source>
        <translation>ne désigne aucune grandeur : &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must be a value %1 takes.</source>
        <translation>doit être une valeur que %1 peut prendre.</translation>
    </message>
    <message>
        <source>must be above 0 on a logarithmic axis.</source>
        <translation>doit être supérieur à 0 sur un axe logarithmique.</translation>
    </message>
    <message>
        <source>names no figure: &quot;%1&quot;.</source>
        <translation>ne désigne aucun indicateur : &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must hold one or two axes.</source>
        <translation>doit contenir un ou deux axes.</translation>
    </message>
    <message>
        <source>must differ from the first axis&apos;s.</source>
        <translation>doit différer de celle du premier axe.</translation>
    </message>
    <message>
        <source>make more than %1 runs.</source>
        <translation>donnent plus de %1 simulations.</translation>
    </message>
    <message>
        <source>must name a time unit in 1 to %1 characters, on one line, with no blank at either end.</source>
        <translation>doit nommer une unité de temps en 1 à %1 caractères, sur une ligne, sans espace à l&apos;une ou l&apos;autre extrémité.</translation>
    </message>
    <message>
        <source>must hold &quot;steps&quot; or &quot;endTime&quot;, one of them.</source>
        <translation>doit contenir &quot;steps&quot; ou &quot;endTime&quot;, l&apos;un des deux.</translation>
    </message>
    <message>
        <source>a time above 0, up to 1600000</source>
        <translation>un temps supérieur à 0, jusqu&apos;à 1600000</translation>
    </message>
    <message>
        <source>a finite number above 0</source>
        <translation>un nombre fini supérieur à 0</translation>
    </message>
    <message>
        <source>names no model: &quot;%1&quot;.</source>
        <translation>ne désigne aucun modèle : &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must name a model.</source>
        <translation>doit nommer un modèle.</translation>
    </message>
</context>
<context>
    <name>StepAdvicePanel</name>
    <message>
        <source>The run left the range at step %1, time %2: %3.</source>
        <translation>La simulation est sortie du domaine au pas %1, temps %2 : %3.</translation>
    </message>
    <message>
        <source>A smaller step or the adaptive method may keep it in range.</source>
        <translation>Un pas plus petit ou la méthode adaptative peut la garder dans le domaine.</translation>
    </message>
    <message>
        <source>A smaller step may keep it in range.</source>
        <translation>Un pas plus petit peut la garder dans le domaine.</translation>
    </message>
    <message>
        <source>The adaptive method may keep it in range.</source>
        <translation>La méthode adaptative peut la garder dans le domaine.</translation>
    </message>
    <message>
        <source>Euler&apos;s orbit drifts %1 over one true period of %2, more than %3 %: the step of %4 is too large for the model.</source>
        <translation>L&apos;orbite d&apos;Euler dérive de %1 sur une période exacte de %2, plus de %3 % : le pas de %4 est trop grand pour le modèle.</translation>
    </message>
    <message>
        <source>Make this step the model&apos;s; the run begins anew with it</source>
        <translation>Faire de ce pas celui du modèle ; la simulation recommence avec lui</translation>
    </message>
    <message>
        <source>Make the adaptive method the model&apos;s, which sizes its own internal steps; the run begins anew with it</source>
        <translation>Faire de la méthode adaptative celle du modèle, qui dimensionne elle-même ses pas internes ; la simulation recommence avec elle</translation>
    </message>
    <message>
        <source>Use the Adaptive Method</source>
        <translation>Utiliser la méthode adaptative</translation>
    </message>
    <message>
        <source>Use Step %1</source>
        <translation>Utiliser le pas %1</translation>
    </message>
</context>
<context>
    <name>SweepAxisFields</name>
    <message>
        <source>A number from 0 to 1e300 is needed.</source>
        <translation>Un nombre de 0 à 1e300 est requis.</translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation>Un pas de 0.001 à 50 unités de temps est requis.</translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation>Une tolérance de 1e-14 à 1e-2 est requise.</translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation>Un nombre fini, positif ou nul, est requis.</translation>
    </message>
    <message>
        <source>The quantity to vary: the start values, a coefficient, the step or the adaptive method&apos;s tolerance</source>
        <translation>La grandeur à faire varier : les valeurs initiales, un coefficient, le pas ou la tolérance de la méthode adaptative</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 : début</translation>
    </message>
    <message>
        <source>The first value, in plain or scientific notation</source>
        <translation>La première valeur, en notation décimale ou scientifique</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 : fin</translation>
    </message>
    <message>
        <source>The last value; it may be below the first</source>
        <translation>La dernière valeur ; elle peut être inférieure à la première</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 : nombre de simulations</translation>
    </message>
    <message>
        <source>How many values, both ends included</source>
        <translation>Nombre de valeurs, bornes comprises</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>%1 spaced logarithmically</source>
        <translation>%1 : espacement logarithmique</translation>
    </message>
    <message>
        <source>Space the values by equal ratios instead of equal differences; both ends above 0</source>
        <translation>Espacer les valeurs selon des rapports égaux plutôt que des écarts égaux ; les deux bornes doivent être supérieures à 0</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>simulations</translation>
    </message>
    <message>
        <source>Logarithmic spacing needs values above 0.</source>
        <translation>L&apos;espacement logarithmique exige des valeurs supérieures à 0.</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Lapins au départ</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Renards au départ</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>A finite number above 0 is needed.</source>
        <translation>Un nombre fini strictement positif est requis.</translation>
    </message>
</context>
<context>
    <name>SweepPlotView</name>
    <message>
        <source>Save Sweep plot</source>
        <translation>Enregistrer le graphique du balayage</translation>
    </message>
    <message>
        <source>Save sweep plot…</source>
        <translation>Enregistrer le graphique du balayage…</translation>
    </message>
    <message>
        <source>Save the sweep plot</source>
        <translation>Enregistrer le graphique du balayage</translation>
    </message>
    <message>
        <source>Copy sweep plot</source>
        <translation>Copier le graphique du balayage</translation>
    </message>
    <message>
        <source>Copy the sweep plot</source>
        <translation>Copier le graphique du balayage</translation>
    </message>
    <message>
        <source>Sweep plot</source>
        <translation>Graphique du balayage</translation>
    </message>
    <message>
        <source>Click a run&apos;s point or cell to make it the model and keep its run</source>
        <translation>Cliquer sur le point ou la case d&apos;une simulation pour en faire le modèle et la conserver</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 en fonction de %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1: %2 runs, %3 with the figure defined.</source>
        <translation>%1 : %2 simulations, dont %3 où l&apos;indicateur est défini.</translation>
    </message>
</context>
<context>
    <name>SweepTable</name>
    <message>
        <source>end rabbits</source>
        <translation>lapins à la fin</translation>
    </message>
    <message>
        <source>end foxes</source>
        <translation>renards à la fin</translation>
    </message>
    <message>
        <source>min rabbits</source>
        <translation>lapins min.</translation>
    </message>
    <message>
        <source>max rabbits</source>
        <translation>lapins max.</translation>
    </message>
    <message>
        <source>min foxes</source>
        <translation>renards min.</translation>
    </message>
    <message>
        <source>max foxes</source>
        <translation>renards max.</translation>
    </message>
    <message>
        <source>measured period</source>
        <translation>période mesurée</translation>
    </message>
    <message>
        <source>drift</source>
        <translation>dérive</translation>
    </message>
    <message>
        <source>half-step change</source>
        <translation>écart au demi-pas</translation>
    </message>
    <message>
        <source>rabbits</source>
        <translation>lapins</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>renards</translation>
    </message>
    <message>
        <source>step</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolérance</translation>
    </message>
    <message>
        <source>left range at step</source>
        <translation>sortie du domaine au pas</translation>
    </message>
</context>
<context>
    <name>SweepView</name>
    <message>
        <source>Save Sweep Table</source>
        <translation>Enregistrer le tableau du balayage</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>First parameter</source>
        <translation>Premier paramètre</translation>
    </message>
    <message>
        <source>Second parameter</source>
        <translation>Second paramètre</translation>
    </message>
    <message>
        <source>&amp;First parameter</source>
        <translation>P&amp;remier paramètre</translation>
    </message>
    <message>
        <source>Sec&amp;ond parameter</source>
        <translation>Sec&amp;ond paramètre</translation>
    </message>
    <message>
        <source>Sweep a second parameter</source>
        <translation>Faire varier un second paramètre</translation>
    </message>
    <message>
        <source>Vary a second quantity too: every pair of values is a run, shown as a colour map</source>
        <translation>Faire aussi varier une seconde grandeur : chaque couple de valeurs donne une simulation, représentée par une carte de couleurs</translation>
    </message>
    <message>
        <source>Figure shown</source>
        <translation>Indicateur affiché</translation>
    </message>
    <message>
        <source>The figure of each run that the plot shows</source>
        <translation>L&apos;indicateur de chaque simulation que montre le graphique</translation>
    </message>
    <message>
        <source>F&amp;igure</source>
        <translation>&amp;Indicateur</translation>
    </message>
    <message>
        <source>Run Sw&amp;eep</source>
        <translation>&amp;Lancer le balayage</translation>
    </message>
    <message>
        <source>Make a full run for every value of the grid, from the present model and start values</source>
        <translation>Effectuer une simulation complète pour chaque valeur de la grille, à partir du modèle et des valeurs initiales actuels</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Stop the sweep; the runs done so far stay</source>
        <translation>Arrêter le balayage ; les simulations déjà effectuées restent disponibles</translation>
    </message>
    <message>
        <source>Sweep progress</source>
        <translation>Progression du balayage</translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation>%v simulations sur %m</translation>
    </message>
    <message>
        <source>Sweep runs</source>
        <translation>Simulations du balayage</translation>
    </message>
    <message>
        <source>Each run of the sweep; Enter or a double click makes the run the model and keeps it</source>
        <translation>Chaque simulation du balayage ; la touche Entrée ou un double-clic en fait le modèle et la conserve</translation>
    </message>
    <message>
        <source>Use T&amp;his Run</source>
        <translation>&amp;Utiliser cette simulation</translation>
    </message>
    <message>
        <source>Make the chosen run&apos;s values the model and start values, and keep its run</source>
        <translation>Faire des valeurs de la simulation sélectionnée le modèle et les valeurs initiales, et conserver cette simulation</translation>
    </message>
    <message>
        <source>Sa&amp;ve Table…</source>
        <translation>Enregistrer le &amp;tableau…</translation>
    </message>
    <message>
        <source>Save the sweep&apos;s runs as a CSV table, as the command line&apos;s --sweep-table writes it</source>
        <translation>Enregistrer les simulations du balayage dans un tableau CSV, tel que l&apos;écrit --sweep-table en ligne de commande</translation>
    </message>
    <message>
        <source>The second parameter must differ from the first.</source>
        <translation>Le second paramètre doit être différent du premier.</translation>
    </message>
    <message>
        <source>Computing %1 runs…</source>
        <translation>Calcul de %1 simulations…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation>Arrêté par une erreur après %1 simulations sur %2.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation>Annulé après %1 simulations sur %2.</translation>
    </message>
    <message>
        <source>%1 runs done.</source>
        <translation>%1 simulations effectuées.</translation>
    </message>
    <message>
        <source>Run %1 of the sweep is the model now, and its run is kept as #%2.</source>
        <translation>La simulation %1 du balayage est désormais le modèle ; elle est conservée sous le numéro #%2.</translation>
    </message>
</context>
<context>
    <name>TableFormWords</name>
    <message>
        <source>Tabs between fields</source>
        <translation>Tabulations entre les champs</translation>
    </message>
    <message>
        <source>Semicolons between fields</source>
        <translation>Points-virgules entre les champs</translation>
    </message>
    <message>
        <source>Commas between fields</source>
        <translation>Virgules entre les champs</translation>
    </message>
    <message>
        <source>no decimal marks</source>
        <translation>aucun séparateur décimal</translation>
    </message>
    <message>
        <source>decimal commas</source>
        <translation>virgule décimale</translation>
    </message>
    <message>
        <source>decimal points</source>
        <translation>point décimal</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read as %2: should &quot;%3&quot; group thousands in this file, it means %4.</source>
        <translation>&quot;%1&quot; est lu comme %2 : si &quot;%3&quot; sépare les milliers dans ce fichier, il vaut %4.</translation>
    </message>
</context>
<context>
    <name>TimePlotView</name>
    <message>
        <source>Save Time plot</source>
        <translation>Enregistrer le graphique temporel</translation>
    </message>
    <message>
        <source>Save time plot…</source>
        <translation>Enregistrer le graphique temporel…</translation>
    </message>
    <message>
        <source>Save the time plot</source>
        <translation>Enregistrer le graphique temporel</translation>
    </message>
    <message>
        <source>Copy time plot</source>
        <translation>Copier le graphique temporel</translation>
    </message>
    <message>
        <source>Copy the time plot</source>
        <translation>Copier le graphique temporel</translation>
    </message>
    <message>
        <source>Time plot of the populations</source>
        <translation>Graphique temporel des populations</translation>
    </message>
    <message>
        <source>Rabbits on the left scale and foxes on the right against time: the run in blue and maroon, kept runs in their own colours, their foxes dashed, and data opened as squares for the prey and triangles for the predator.</source>
        <translation>Lapins sur l&apos;échelle de gauche et renards sur celle de droite, en fonction du temps : la simulation en bleu et bordeaux, les simulations conservées dans leurs propres couleurs, leurs renards en tirets, et les données ouvertes sous forme de carrés pour les proies et de triangles pour les prédateurs.</translation>
    </message>
</context>
<context>
    <name>UnsavedLab</name>
    <message>
        <source>Save the lab&apos;s work as a session before closing?</source>
        <translation>Enregistrer le travail du laboratoire comme session avant de fermer ?</translation>
    </message>
    <message>
        <source>The kept runs, the fit or the sweep have changed since a session was last saved or opened; closing without saving loses them.</source>
        <translation>Les simulations conservées, l&apos;ajustement ou le balayage ont changé depuis le dernier enregistrement ou la dernière ouverture d&apos;une session ; fermer sans enregistrer les perd.</translation>
    </message>
</context>
<context>
    <name>ZoomGestures</name>
    <message>
        <source>&lt;p&gt;Turn the mouse wheel to zoom in or out about the pointer, drag a box to zoom into it, and double-click to fit the view to the runs and the data again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tourner la molette de la souris pour zoomer ou dézoomer autour du pointeur, tracer un cadre pour zoomer dessus, et double-cliquer pour ajuster de nouveau la vue aux simulations et aux données.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
