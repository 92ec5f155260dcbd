<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Takes a whole number from 0 to %1, not %2.</source>
        <translation>Admite un número entero de 0 a %1, no %2.</translation>
    </message>
    <message>
        <source>Takes %1, not %2.</source>
        <translation>Admite %1, no %2.</translation>
    </message>
    <message>
        <source>Takes %1 or %2, not %3.</source>
        <translation>Admite %1 o %2, no %3.</translation>
    </message>
    <message>
        <source>Needs a file name.</source>
        <translation>Necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation>un número finito, 0 o mayor</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Speak the language CODE: de, en, es, fr, nl or pt_BR (default: the desktop&apos;s).</source>
        <translation>Usa el idioma CODE: de, en, es, fr, nl o pt_BR (predeterminado: el del escritorio).</translation>
    </message>
    <message>
        <source>Open a session: its start values, model, run length, kept runs, data and fit; the other options change them. Given alone, or as FILE.veltrane, it opens in the window.</source>
        <translation>Abre una sesión: sus valores iniciales, modelo, duración, simulaciones conservadas, datos y ajuste; las demás opciones los modifican. Sola, o como FILE.veltrane, se abre en la ventana.</translation>
    </message>
    <message>
        <source>Foxes at the start, 0 to 2000 (default 200).</source>
        <translation>Zorros al inicio, de 0 a 2000 (predeterminado: 200).</translation>
    </message>
    <message>
        <source>Rabbits at the start, 0 to 900000 (default 90000).</source>
        <translation>Conejos al inicio, de 0 a 900000 (predeterminado: 90000).</translation>
    </message>
    <message>
        <source>Steps to run, 0 to 32000 (default 32000, a full run).</source>
        <translation>Pasos que simular, de 0 a 32000 (predeterminado: 32000, una simulación completa).</translation>
    </message>
    <message>
        <source>How each step is computed: euler (the default), semi-implicit, heun, rk4 or rk45.</source>
        <translation>Cómo se calcula cada paso: euler (el predeterminado), semi-implicit, heun, rk4 o rk45.</translation>
    </message>
    <message>
        <source>Time units per step, 0.001 to 50 (default 5).</source>
        <translation>Unidades de tiempo por paso, de 0.001 a 50 (predeterminado: 5).</translation>
    </message>
    <message>
        <source>a width from 0.001 to 50 time units</source>
        <translation>un tamaño de paso de 0.001 a 50 unidades de tiempo</translation>
    </message>
    <message>
        <source>Relative tolerance of rk45, 1e-14 to 1e-2 (default 1e-10).</source>
        <translation>Tolerancia relativa de rk45, de 1e-14 a 1e-2 (predeterminada: 1e-10).</translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation>una tolerancia de 1e-14 a 1e-2</translation>
    </message>
    <message>
        <source>Save the numbers: .csv as CSV, others tab-separated.</source>
        <translation>Guarda los números: en CSV si la extensión es .csv; si no, separados por tabuladores.</translation>
    </message>
    <message>
        <source>Save the graph; the extension chooses the format.</source>
        <translation>Guarda la gráfica; la extensión determina el formato.</translation>
    </message>
    <message>
        <source>Save the phase plane, in any graph format.</source>
        <translation>Guarda el plano de fases, en cualquier formato de gráfica.</translation>
    </message>
    <message>
        <source>Save the time plot, in any graph format.</source>
        <translation>Guarda la gráfica temporal, en cualquier formato de gráfica.</translation>
    </message>
    <message>
        <source>Print the run&apos;s figures, one key: value a line.</source>
        <translation>Imprime los indicadores de la simulación, uno por línea como clave: valor.</translation>
    </message>
    <message>
        <source>Counts of prey and predator over time: a CSV or TSV file, or lynx-hare for the built-in series; phase planes and time plots show them over the run.</source>
        <translation>Recuentos de presa y depredador a lo largo del tiempo: un archivo CSV o TSV, o lynx-hare para la serie incorporada; los planos de fases y las gráficas temporales los muestran sobre la simulación.</translation>
    </message>
    <message>
        <source>Fit as --fit does, on the counts instead of their logarithms.</source>
        <translation>Ajusta como --fit, sobre los recuentos en lugar de sus logaritmos.</translation>
    </message>
    <message>
        <source>Fit as --fit does, the start values held at the first counts.</source>
        <translation>Ajusta como --fit, con los valores iniciales fijos en los primeros recuentos.</translation>
    </message>
    <message>
        <source>Instead of one run, a run for each of COUNT values of NAME (rabbits, foxes, a, b, c, d, step or tolerance) from FROM to TO; log:FROM for logarithmic spacing. Several make a grid, the first varying slowest.</source>
        <translation>En lugar de una simulación, una por cada uno de los COUNT valores de NAME (rabbits, foxes, a, b, c, d, step o tolerance) de FROM a TO; log:FROM para un espaciado logarítmico. Varias forman una cuadrícula; la primera varía más despacio.</translation>
    </message>
    <message>
        <source>Save the sweep&apos;s figures, one CSV line per run.</source>
        <translation>Guarda los indicadores del barrido, una línea CSV por simulación.</translation>
    </message>
    <message>
        <source>Threads for the sweep&apos;s runs (default: one per core).</source>
        <translation>Hilos para las simulaciones del barrido (predeterminado: uno por núcleo).</translation>
    </message>
    <message>
        <source>Only the K-th of N equal parts of the sweep&apos;s runs; the parts&apos; tables put together in order make the whole table.</source>
        <translation>Solo la K-ésima de N partes iguales de las simulaciones del barrido; las tablas de las partes, unidas en orden, forman la tabla completa.</translation>
    </message>
    <message>
        <source>Only one file can go to standard output.</source>
        <translation>Solo un archivo puede ir a la salida estándar.</translation>
    </message>
    <message>
        <source>Needs --data, the counts to fit.</source>
        <translation>Necesita --data, los recuentos que ajustar.</translation>
    </message>
    <message>
        <source>Only one session opens at a time.</source>
        <translation>Solo se abre una sesión a la vez.</translation>
    </message>
    <message>
        <source>Given more than once.</source>
        <translation>Se ha indicado más de una vez.</translation>
    </message>
    <message>
        <source>Not an option; options begin with &quot;--&quot;, sessions end in &quot;%1&quot;.</source>
        <translation>No es una opción; las opciones empiezan por &quot;--&quot; y las sesiones terminan en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option; see veltrane --help.</source>
        <translation>Opción desconocida; consulte veltrane --help.</translation>
    </message>
    <message>
        <source>Needs a value: %1.</source>
        <translation>Necesita un valor: %1.</translation>
    </message>
    <message>
        <source>Takes no value.</source>
        <translation>No admite ningún valor.</translation>
    </message>
    <message>
        <source>Usage: veltrane [OPTION]... [FILE.veltrane]
</source>
        <translation>Uso: veltrane [OPTION]... [FILE.veltrane]
</translation>
    </message>
    <message>
        <source>Runs the foxes and rabbits without a window and saves the numbers, the graph, the pictures and a report. Without arguments, or with only a session and a language, the window opens.</source>
        <translation>Simula los zorros y los conejos sin ventana y guarda los números, la gráfica, las imágenes y un informe. Sin argumentos, o solo con una sesión y un idioma, se abre la ventana.</translation>
    </message>
    <message>
        <source>The model: dR/dt = a R - b R F, dF/dt = c R F - d F for R rabbits and F foxes, advanced in steps of a width by a method; without options, the program&apos;s own system in explicit Euler steps of 5 time units.</source>
        <translation>El modelo: dR/dt = a R - b R F, dF/dt = c R F - d F para R conejos y F zorros, que avanza por pasos de cierto tamaño según un método; sin opciones, el sistema propio del programa en pasos de Euler explícito de 5 unidades de tiempo.</translation>
    </message>
    <message>
        <source>Graph files: </source>
        <translation>Archivos de gráfica: </translation>
    </message>
    <message>
        <source>. A file named - goes to standard output (a table tab-separated, a picture as PNG); -.EXT in EXT&apos;s format.</source>
        <translation>. Un archivo llamado - va a la salida estándar (una tabla separada por tabuladores, una imagen en PNG); -.EXT, en el formato de EXT.</translation>
    </message>
    <message>
        <source>

Options:
</source>
        <translation>

Opciones:
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when every file was written, 1 when one could not be,
2 for a command line it does not understand or data it cannot read
(nothing is then written).
</source>
        <translation>
Estado de salida: 0 si se escribieron todos los archivos, 1 si no se pudo
escribir alguno, 2 si no entiende la línea de órdenes o no puede leer los
datos (entonces no se escribe nada).
</translation>
    </message>
    <message>
        <source>Sweeps %1 or %2, not %3.</source>
        <translation>Barre %1 o %2, no %3.</translation>
    </message>
    <message>
        <source>Takes for %1 %2, not %3.</source>
        <translation>Admite para %1 %2, no %3.</translation>
    </message>
    <message>
        <source>Takes log spacing between values above 0, not %1.</source>
        <translation>Admite espaciado logarítmico solo entre valores mayores que 0, no %1.</translation>
    </message>
    <message>
        <source>Takes a COUNT from 1 to %1, not %2.</source>
        <translation>Admite un COUNT de 1 a %1, no %2.</translation>
    </message>
    <message>
        <source>Cannot go with --sweep, which writes its table alone.</source>
        <translation>No puede usarse con --sweep, que solo escribe su tabla.</translation>
    </message>
    <message>
        <source>Takes NAME=FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, not %1.</source>
        <translation>Admite NAME=FROM:TO:COUNT o NAME=log:FROM:TO:COUNT, no %1.</translation>
    </message>
    <message>
        <source>Sweeps %1 more than once.</source>
        <translation>Barre %1 más de una vez.</translation>
    </message>
    <message>
        <source>Makes %1 runs; a sweep makes at most %2.</source>
        <translation>Haría %1 simulaciones; un barrido hace como máximo %2.</translation>
    </message>
    <message>
        <source>Takes K/N, part K of N parts with K from 1 to N, not %1.</source>
        <translation>Admite K/N, la parte K de N partes con K de 1 a N, no %1.</translation>
    </message>
    <message>
        <source>Takes a whole number from 1 to %1, not %2.</source>
        <translation>Admite un número entero de 1 a %1, no %2.</translation>
    </message>
    <message>
        <source>Needs --sweep to say which runs to make.</source>
        <translation>Necesita --sweep para indicar qué simulaciones hacer.</translation>
    </message>
    <message>
        <source>Works only with --sweep.</source>
        <translation>Solo funciona con --sweep.</translation>
    </message>
    <message>
        <source>Needs --sweep-table FILE for its rows.</source>
        <translation>Necesita --sweep-table FILE para sus filas.</translation>
    </message>
    <message>
        <source>a number from 0 to 1e300</source>
        <translation>un número de 0 a 1e300</translation>
    </message>
    <message>
        <source>Holds a line break, a tab or another control character, which a file name cannot hold.</source>
        <translation>Contiene un salto de línea, un tabulador u otro carácter de control, que un nombre de archivo no puede contener.</translation>
    </message>
    <message>
        <source>Has a file or folder name longer than the %1 bytes the system takes.</source>
        <translation>Contiene un nombre de archivo o carpeta más largo que los %1 bytes que admite el sistema.</translation>
    </message>
    <message>
        <source>Is longer than the %1 bytes the system takes for a path.</source>
        <translation>Es más largo que los %1 bytes que admite el sistema para una ruta.</translation>
    </message>
    <message>
        <source>The run left the range at step %1 (time %2): %3; what is written ends at step %4.</source>
        <translation>La simulación salió del rango en el paso %1 (tiempo %2): %3; lo que se escribe termina en el paso %4.</translation>
    </message>
    <message>
        <source>Takes a name of 1 to %1 characters on one line, not %2.</source>
        <translation>Admite un nombre de 1 a %1 caracteres en una línea, no %2.</translation>
    </message>
    <message>
        <source>What the model&apos;s time counts in, as the axes and figures name it (default: time units); with --fit, the data&apos;s unit unless this names one.</source>
        <translation>La unidad en que cuenta el tiempo del modelo, tal como la nombran los ejes y los indicadores (predeterminada: unidades de tiempo); con --fit, la de los datos, salvo que esta opción nombre una.</translation>
    </message>
    <message>
        <source>Takes %1 or %2, separated by commas, not %3.</source>
        <translation>Admite %1 o %2, separados por comas, no %3.</translation>
    </message>
    <message>
        <source>Save a report of the run as a PDF: the model, the pictures, the figures of the runs they show, the fit and a session&apos;s sweep.</source>
        <translation>Guardar un informe de la simulación en PDF: el modelo, las imágenes, los indicadores de las simulaciones que muestran, el ajuste y el barrido de una sesión.</translation>
    </message>
    <message>
        <source>What each report holds after the model: any of pictures, runs (the runs the pictures show, with their figures), fit and sweep (a session&apos;s), separated by commas (default: all); a part with nothing to show is left out.</source>
        <translation>Lo que contiene cada informe tras el modelo: cualquiera de pictures (imágenes), runs (las simulaciones que muestran las imágenes, con sus indicadores), fit (ajuste) y sweep (el barrido de una sesión), separados por comas (por omisión: todos); una parte sin nada que mostrar se omite.</translation>
    </message>
    <message>
        <source>Works only with --report.</source>
        <translation>Solo funciona con --report.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 has no parameter %2; its parameters are %3.</source>
        <translation>%1 no tiene el parámetro %2; sus parámetros son %3.</translation>
    </message>
    <message>
        <source>a finite number above 0</source>
        <translation>un número finito mayor que 0</translation>
    </message>
    <message>
        <source>Takes SYMBOL=VALUE, not %1.</source>
        <translation>Espera SÍMBOLO=VALOR, no %1.</translation>
    </message>
    <message>
        <source>The model to run: lotka-volterra (the default), logistic-prey, rosenzweig-macarthur, holling-iii, beddington-deangelis or leslie-gower, with its own defaults; see --list-models.</source>
        <translation>El modelo que se ejecuta: lotka-volterra (el predeterminado), logistic-prey, rosenzweig-macarthur, holling-iii, beddington-deangelis o leslie-gower, con sus propios valores predeterminados; véase --list-models.</translation>
    </message>
    <message>
        <source>Set a parameter of the model by its symbol, as --list-models names them (--set K=500000).</source>
        <translation>Fija un parámetro del modelo por su símbolo, como los nombra --list-models (--set K=500000).</translation>
    </message>
    <message>
        <source>List the models with their equations, parameters and defaults, and exit.</source>
        <translation>Enumera los modelos con sus ecuaciones, parámetros y valores predeterminados, y termina.</translation>
    </message>
    <message>
        <source>Fit the model&apos;s parameters and the start values to the data, print them, then run the fitted model over the data&apos;s span, by rk45 at the data&apos;s spacing or finer, unless --method, --step or --steps say otherwise.</source>
        <translation>Ajustar los parámetros del modelo y los valores iniciales a los datos, mostrarlos y luego simular el modelo ajustado durante el intervalo de los datos, con rk45 al espaciado de los datos o más fino, salvo que --method, --step o --steps digan otra cosa.</translation>
    </message>
    <message>
        <source>Fit as --fit does, the values LIST names held as given: parameters of the model by their symbols, rabbits and foxes for the start values, separated by commas.</source>
        <translation>Ajustar como --fit, con los valores que nombra LIST fijos tal como se dan: parámetros del modelo por sus símbolos, rabbits y foxes para los valores iniciales, separados por comas.</translation>
    </message>
</context>
<context>
    <name>DataPanel</name>
    <message>
        <source>%1: %2 points from %3 to %4 (%5)</source>
        <translation>%1: %2 puntos de %3 a %4 (%5)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Open Data</source>
        <translation>Abrir datos</translation>
    </message>
    <message>
        <source>Data files (*.csv *.tsv *.txt)</source>
        <translation>Archivos de datos (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Open Data…</source>
        <translation>Abrir dat&amp;os…</translation>
    </message>
    <message>
        <source>Counts of prey and predator over time, shown over the runs and fitted to: a built-in series or a CSV or TSV file</source>
        <translation>Recuentos de presa y depredador a lo largo del tiempo, que se muestran sobre las simulaciones y a los que se ajusta el modelo: una serie incorporada o un archivo CSV o TSV</translation>
    </message>
    <message>
        <source>From a &amp;file…</source>
        <translation>De un &amp;archivo…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>D&amp;escartar</translation>
    </message>
    <message>
        <source>Let the data go</source>
        <translation>Descartar los datos</translation>
    </message>
    <message>
        <source>No data: open a series to show it over the runs and fit the model to it.</source>
        <translation>Sin datos: abra una serie para mostrarla sobre las simulaciones y ajustarle el modelo.</translation>
    </message>
</context>
<context>
    <name>DataSeries</name>
    <message>
        <source>Lynx and hare, 1900–1920</source>
        <translation>Lince y liebre, 1900–1920</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>conejo</translation>
    </message>
    <message>
        <source>rabbits</source>
        <translation>conejos</translation>
    </message>
    <message>
        <source>hare</source>
        <translation>liebre</translation>
    </message>
    <message>
        <source>hares</source>
        <translation>liebres</translation>
    </message>
    <message>
        <source>prey</source>
        <translation>presa</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>zorro</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>zorros</translation>
    </message>
    <message>
        <source>lynx</source>
        <translation>lince</translation>
    </message>
    <message>
        <source>predator</source>
        <translation>depredador</translation>
    </message>
    <message>
        <source>predators</source>
        <translation>depredadores</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unidades de tiempo</translation>
    </message>
    <message>
        <source>thousands of pelts</source>
        <translation>miles de pieles</translation>
    </message>
    <message>
        <source>time unit</source>
        <translation>unidad de tiempo</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>generations</source>
        <translation>generaciones</translation>
    </message>
    <message>
        <source>generation</source>
        <translation>generación</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>That name is a pipe, not a file</source>
        <translation>Ese nombre es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>That name is a socket, not a file</source>
        <translation>Ese nombre es un socket, no un archivo</translation>
    </message>
    <message>
        <source>Is closed</source>
        <translation>La salida está cerrada</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Error de comprobación de rango</translation>
    </message>
    <message>
        <source>No folder can keep the old contents while the file is rewritten</source>
        <translation>Ninguna carpeta puede guardar el contenido anterior mientras se reescribe el archivo</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>As fast as possible</source>
        <translation>Lo más rápido posible</translation>
    </message>
    <message>
        <source>Full run in 10 seconds</source>
        <translation>Simulación completa en 10 segundos</translation>
    </message>
    <message>
        <source>Full run in 30 seconds</source>
        <translation>Simulación completa en 30 segundos</translation>
    </message>
    <message>
        <source>Full run in 60 seconds</source>
        <translation>Simulación completa en 60 segundos</translation>
    </message>
    <message>
        <source>Veltrane Explorer</source>
        <translation>Explorador de Veltrane</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Velocidad de simulación</translation>
    </message>
    <message>
        <source>How fast the main window&apos;s run goes: at once, or slow enough to watch and pause</source>
        <translation>Con qué rapidez avanza la simulación de la ventana principal: al instante, o lo bastante despacio para observarla y pausarla</translation>
    </message>
    <message>
        <source>Run s&amp;peed</source>
        <translation>&amp;Velocidad de simulación</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>&amp;Runs</source>
        <translation>&amp;Simulaciones</translation>
    </message>
    <message>
        <source>S&amp;weep</source>
        <translation>Barr&amp;ido</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Un paso</translation>
    </message>
    <message>
        <source>Advance the main window&apos;s run by one step, pausing it if it goes on, and show the step in the phase plane as an arrow along the tangent at its start: the step explicit Euler takes</source>
        <translation>Avanzar un paso la simulación de la ventana principal, pausándola si está en marcha, y mostrar el paso en el plano de fases como una flecha a lo largo de la tangente en su inicio: el paso que da Euler explícito</translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <source>start rabbits</source>
        <translation>conejos iniciales</translation>
    </message>
    <message>
        <source>The prey at the first time, ± its standard error</source>
        <translation>La presa en el primer instante, ± su error estándar</translation>
    </message>
    <message>
        <source>start foxes</source>
        <translation>zorros iniciales</translation>
    </message>
    <message>
        <source>The predator at the first time, ± its standard error</source>
        <translation>El depredador en el primer instante, ± su error estándar</translation>
    </message>
    <message>
        <source>sum of squares</source>
        <translation>suma de cuadrados</translation>
    </message>
    <message>
        <source>Of the differences between model and counts, on the scale fitted</source>
        <translation>De las diferencias entre el modelo y los recuentos, en la escala ajustada</translation>
    </message>
    <message>
        <source>R² rabbits</source>
        <translation>R² conejos</translation>
    </message>
    <message>
        <source>How much of the prey&apos;s variation the model explains, up to 1</source>
        <translation>Qué parte de la variación de la presa explica el modelo, hasta 1</translation>
    </message>
    <message>
        <source>R² foxes</source>
        <translation>R² zorros</translation>
    </message>
    <message>
        <source>How much of the predator&apos;s variation the model explains, up to 1</source>
        <translation>Qué parte de la variación del depredador explica el modelo, hasta 1</translation>
    </message>
    <message>
        <source>iterations</source>
        <translation>iteraciones</translation>
    </message>
    <message>
        <source>The solver&apos;s iterations</source>
        <translation>Las iteraciones del algoritmo de ajuste</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>veredicto</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Plain s&amp;quares</source>
        <translation>Sin lo&amp;garitmos</translation>
    </message>
    <message>
        <source>Fit the counts themselves, which weighs the large counts more, instead of their logarithms</source>
        <translation>Ajustar los propios recuentos en lugar de sus logaritmos, lo que da más peso a los recuentos grandes</translation>
    </message>
    <message>
        <source>Start values fi&amp;xed to the first row</source>
        <translation>Valores iniciales &amp;fijos en la primera fila</translation>
    </message>
    <message>
        <source>Hold the start values at the first row&apos;s counts and fit the coefficients alone</source>
        <translation>Fijar los valores iniciales en los recuentos de la primera fila y ajustar solo los coeficientes</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Stop the fit</source>
        <translation>Detener el ajuste</translation>
    </message>
    <message>
        <source>Use T&amp;hese</source>
        <translation>&amp;Usar estos valores</translation>
    </message>
    <message>
        <source>Fit under way</source>
        <translation>Ajuste en curso</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustado</translation>
    </message>
    <message>
        <source>Value ± standard error</source>
        <translation>Valor ± error estándar</translation>
    </message>
    <message>
        <source>Fit result</source>
        <translation>Resultado del ajuste</translation>
    </message>
    <message>
        <source>Open data to fit the model to.</source>
        <translation>Abra datos a los que ajustar el modelo.</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Ajustando…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Fitting… iteration %1, sum of squares %2</source>
        <translation>Ajustando… iteración %1, suma de cuadrados %2</translation>
    </message>
    <message>
        <source>The fit was cancelled; nothing changed.</source>
        <translation>Se canceló el ajuste; no ha cambiado nada.</translation>
    </message>
    <message>
        <source>The fit did not converge: </source>
        <translation>El ajuste no convergió: </translation>
    </message>
    <message>
        <source> Nothing changed.</source>
        <translation> No ha cambiado nada.</translation>
    </message>
    <message>
        <source>Converged after 1 iteration.</source>
        <translation>Convergió tras 1 iteración.</translation>
    </message>
    <message>
        <source>Converged after %1 iterations.</source>
        <translation>Convergió tras %1 iteraciones.</translation>
    </message>
    <message>
        <source>Use These set the adaptive method and steps of %1 %2, as the data call for.</source>
        <translation>«Usar estos valores» eligió el método adaptativo y pasos de %1 %2, como piden los datos.</translation>
    </message>
    <message>
        <source>Use These set the adaptive method; the step chosen stays.</source>
        <translation>«Usar estos valores» eligió el método adaptativo; el paso elegido se mantiene.</translation>
    </message>
    <message>
        <source>Use These set steps of %1 %2; the method chosen stays.</source>
        <translation>«Usar estos valores» eligió pasos de %1 %2; el método elegido se mantiene.</translation>
    </message>
    <message>
        <source>The method and step chosen stay.</source>
        <translation>El método y el paso elegidos se mantienen.</translation>
    </message>
    <message>
        <source>A full run of %1 steps covers %2 %3, the data&apos;s %4 and more.</source>
        <translation>Una simulación completa de %1 pasos cubre %2 %3, los %4 de los datos y más.</translation>
    </message>
    <message>
        <source>A full run of %1 steps covers %2 %3, short of the data&apos;s %4: a wider step covers them.</source>
        <translation>Una simulación completa de %1 pasos cubre %2 %3, menos que los %4 de los datos: un paso mayor los cubre.</translation>
    </message>
    <message>
        <source>Make the fitted coefficients the model and the fitted start values the window&apos;s, and keep a run of them. A method and step still the program&apos;s own become the adaptive method in steps a full run of which covers the data; chosen ones stay.</source>
        <translation>Hacer de los coeficientes ajustados el modelo y de los valores iniciales ajustados los de la ventana, y guardar una simulación con ellos. Un método y un paso que aún son los del programa pasan a ser el método adaptativo, en pasos con los que una simulación completa cubre los datos; los elegidos se mantienen.</translation>
    </message>
    <message>
        <source>The fit stopped on an error; nothing changed.</source>
        <translation>El ajuste se detuvo por un error; no ha cambiado nada.</translation>
    </message>
    <message>
        <source>How the solver ended, in its own words in the hint</source>
        <translation>Cómo terminó el algoritmo de ajuste; en sus propias palabras en la sugerencia</translation>
    </message>
    <message>
        <source>&amp;Copy Exact Values</source>
        <translation>&amp;Copiar los valores exactos</translation>
    </message>
    <message>
        <source>Fit the model&apos;s parameters not held and the start values to the data by least squares, while the windows go on</source>
        <translation>Ajustar a los datos los parámetros del modelo no fijados y los valores iniciales por mínimos cuadrados, mientras las ventanas siguen disponibles</translation>
    </message>
    <message>
        <source>A parameter checked is held at the model&apos;s value, not fitted</source>
        <translation>Un parámetro marcado se mantiene en el valor del modelo, sin ajustarse</translation>
    </message>
    <message>
        <source>%1, ± its standard error</source>
        <translation>%1, ± su error estándar</translation>
    </message>
</context>
<context>
    <name>FitVerdict</name>
    <message>
        <source>Settled: a further step lowers the sum of squares by next to nothing.</source>
        <translation>Estabilizado: un paso más apenas reduce la suma de cuadrados.</translation>
    </message>
    <message>
        <source>Settled at a minimum: no small change of the values lowers the sum of squares.</source>
        <translation>Estabilizado en un mínimo: ningún cambio pequeño de los valores reduce la suma de cuadrados.</translation>
    </message>
    <message>
        <source>Settled: a further step changes the fitted values by next to nothing.</source>
        <translation>Estabilizado: un paso más apenas cambia los valores ajustados.</translation>
    </message>
    <message>
        <source>The solver reached its limit of iterations before the values settled.</source>
        <translation>El algoritmo de ajuste llegó a su límite de iteraciones antes de que los valores se estabilizaran.</translation>
    </message>
    <message>
        <source>The fit was stopped before it settled.</source>
        <translation>El ajuste se detuvo antes de estabilizarse.</translation>
    </message>
    <message>
        <source>The model could not be computed at the values the solver tried.</source>
        <translation>No se pudo calcular el modelo con los valores que probó el algoritmo de ajuste.</translation>
    </message>
    <message>
        <source>The fit&apos;s solver cannot be loaded: %1</source>
        <translation>No se puede cargar el algoritmo de ajuste: %1</translation>
    </message>
</context>
<context>
    <name>GraphExportText</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>a name without an extension</source>
        <translation>un nombre sin extensión</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; file</source>
        <translation>un archivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The graph cannot be saved as %1. Choose a name ending in %2</source>
        <translation>La gráfica no se puede guardar como %1. Elija un nombre que termine en %2</translation>
    </message>
</context>
<context>
    <name>GraphFormats</name>
    <message>
        <source>Enhanced Metafile (*.emf)</source>
        <translation>Metarchivo mejorado (*.emf)</translation>
    </message>
    <message>
        <source>Metafile (*.wmf)</source>
        <translation>Metarchivo (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Archivo de imagen JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation>Imagen GIF de CompuServe (*.gif)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>GraphMenu</name>
    <message>
        <source>Copy &amp;Graph</source>
        <translation>Copiar g&amp;ráfica</translation>
    </message>
    <message>
        <source>Copy &amp;Numbers</source>
        <translation>Copiar &amp;números</translation>
    </message>
    <message>
        <source>&amp;Save Numbers…</source>
        <translation>&amp;Guardar números…</translation>
    </message>
    <message>
        <source>Save Gr&amp;aph…</source>
        <translation>Guardar gráfic&amp;a…</translation>
    </message>
    <message>
        <source>Ex&amp;plorer</source>
        <translation>Ex&amp;plorador</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Ayuda de Veltrane</translation>
    </message>
</context>
<context>
    <name>KeptRunLabel</name>
    <message>
        <source>, tolerance %1</source>
        <translation>, tolerancia %1</translation>
    </message>
    <message>
        <source>%1, step %2, %3 rabbits, %4 foxes</source>
        <translation>%1, paso %2, %3 conejos, %4 zorros</translation>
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
        <translation>Simulaciones conservadas</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Guardar simulaciones</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Deriva</translation>
    </message>
    <message>
        <source>Measured period</source>
        <translation>Período medido</translation>
    </message>
    <message>
        <source>True period</source>
        <translation>Período exacto</translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation>Cambio con medio paso</translation>
    </message>
    <message>
        <source>&amp;Run Now</source>
        <translation>Simular a&amp;hora</translation>
    </message>
    <message>
        <source>A full run from the main window&apos;s start values with this model, at once, kept here</source>
        <translation>Una simulación completa desde los valores iniciales de la ventana principal con este modelo, al instante, conservada aquí</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove the chosen run</source>
        <translation>Quitar la simulación elegida</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>Remove every kept run</source>
        <translation>Quitar todas las simulaciones conservadas</translation>
    </message>
    <message>
        <source>Save R&amp;uns…</source>
        <translation>&amp;Guardar simulaciones…</translation>
    </message>
    <message>
        <source>Save every kept run as one CSV table</source>
        <translation>Guardar todas las simulaciones conservadas en una sola tabla CSV</translation>
    </message>
    <message>
        <source>Left the range at step %1, time %2: %3.</source>
        <translation>Salió del rango en el paso %1, tiempo %2: %3.</translation>
    </message>
    <message>
        <source>Every run that ends, or is left after a step, is kept here, up to 12. A tick shows it in the pictures. Drift: how much the orbit grew. Half-step change: how far the run&apos;s end moves when the step is halved; small means the step is small enough. A double click, F2 or the list&apos;s menu gives the chosen run a name of your own.</source>
        <translation>Aquí se conserva cada simulación que termina o que se abandona tras algún paso, hasta 12. Una marca la muestra en las imágenes. Deriva: cuánto creció la órbita. Cambio con medio paso: cuánto se desplaza el final de la simulación al reducir el paso a la mitad; si es pequeño, el paso es suficientemente pequeño. Un doble clic, F2 o el menú de la lista da a la simulación elegida un nombre propio.</translation>
    </message>
    <message>
        <source>&amp;Name…</source>
        <translation>&amp;Nombrar…</translation>
    </message>
    <message>
        <source>Name a Run</source>
        <translation>Nombrar una simulación</translation>
    </message>
    <message>
        <source>A name for run #%1, or none:</source>
        <translation>Un nombre para la simulación #%1, o ninguno:</translation>
    </message>
</context>
<context>
    <name>LabFilesPanel</name>
    <message>
        <source>Veltrane session (*%1)</source>
        <translation>Sesión de Veltrane (*%1)</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Abrir sesión</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Guardar sesión</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Open Sess&amp;ion…</source>
        <translation>Abr&amp;ir sesión…</translation>
    </message>
    <message>
        <source>Bring back a saved session: the model, the start values, the kept runs, the data and the fit</source>
        <translation>Recuperar una sesión guardada: el modelo, los valores iniciales, las simulaciones conservadas, los datos y el ajuste</translation>
    </message>
    <message>
        <source>Sa&amp;ve Session…</source>
        <translation>Guardar &amp;sesión…</translation>
    </message>
    <message>
        <source>Save this session&apos;s work to open again or send on</source>
        <translation>Guardar el trabajo de esta sesión para volver a abrirlo o enviarlo</translation>
    </message>
    <message>
        <source>What the model is and how to read the figures (F1)</source>
        <translation>Qué es el modelo y cómo leer los indicadores (F1)</translation>
    </message>
    <message>
        <source>Save Rep&amp;ort…</source>
        <translation>Guar&amp;dar informe…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Opening the session was cancelled; the lab is as it was.</source>
        <translation>Se canceló la apertura de la sesión; el laboratorio sigue como estaba.</translation>
    </message>
    <message>
        <source>A PDF to hand in: the model, then the parts you choose of the pictures, the runs shown with their figures, the fit and the sweep</source>
        <translation>Un PDF para entregar: el modelo y luego las partes que elija entre las imágenes, las simulaciones mostradas con sus indicadores, el ajuste y el barrido</translation>
    </message>
</context>
<context>
    <name>LabReportText</name>
    <message>
        <source>In the window, at step %1: %2</source>
        <translation>En la ventana, en el paso %1: %2</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Cycles from the defaults</source>
        <translation>Ciclos con los valores predeterminados</translation>
    </message>
    <message>
        <source>Foxes eat rabbits and multiply until the rabbits run short, then starve: both rise and fall in cycles, the foxes behind. The run circles the equilibrium anticlockwise; explicit Euler&apos;s orbit slowly grows (the drift).</source>
        <translation>Los zorros comen conejos y se multiplican hasta que escasean los conejos, y luego pasan hambre: ambos suben y bajan en ciclos, los zorros con retraso. La simulación gira alrededor del equilibrio en sentido antihorario; la órbita de Euler explícito crece poco a poco (la deriva).</translation>
    </message>
    <message>
        <source>No foxes</source>
        <translation>Sin zorros</translation>
    </message>
    <message>
        <source>Nothing holds the rabbits back: they multiply by e every 1/a, 15000 time units, without end. Foxes that have died out do not come back.</source>
        <translation>Nada frena a los conejos: se multiplican por e cada 1/a, 15000 unidades de tiempo, sin fin. Los zorros extinguidos no vuelven.</translation>
    </message>
    <message>
        <source>Near the equilibrium</source>
        <translation>Cerca del equilibrio</translation>
    </message>
    <message>
        <source>Close to the equilibrium the orbit is a small ellipse, one turn of which takes about the small-oscillation period, 2π/√(ad). Orbits farther out take longer.</source>
        <translation>Cerca del equilibrio la órbita es una pequeña elipse, cada vuelta de la cual dura aproximadamente el período de pequeñas oscilaciones, 2π/√(ad). Las órbitas más alejadas tardan más.</translation>
    </message>
    <message>
        <source>Euler against RK4 at a large step</source>
        <translation>Euler contra RK4 con un paso grande</translation>
    </message>
    <message>
        <source>Explicit Euler, the run, goes along the tangent at each step&apos;s start and spirals outward; RK4, kept beside it, keeps to the true orbit. Step through the run to see each step&apos;s arrow along the tangent.</source>
        <translation>Euler explícito, la simulación, avanza por la tangente al inicio de cada paso y se aleja en espiral; RK4, conservada al lado, se mantiene en la órbita exacta. Avance paso a paso para ver la flecha de cada paso a lo largo de la tangente.</translation>
    </message>
    <message>
        <source>The lynx and hare pelts, fitted</source>
        <translation>Las pieles de lince y liebre, ajustadas</translation>
    </message>
    <message>
        <source>Hare and lynx pelts traded each year, and the model fitted to them by least squares, each value with its standard error. The fitted run follows the counts&apos; rise and fall, not every peak.</source>
        <translation>Pieles de liebre y lince comerciadas cada año, y el modelo ajustado a ellas por mínimos cuadrados, cada valor con su error estándar. La simulación ajustada sigue la subida y bajada de los recuentos, no cada pico.</translation>
    </message>
    <message>
        <source>the model fitted to the data and its fit used, as Fit and Use These do</source>
        <translation>el modelo ajustado a los datos y su ajuste usado, como hacen «Ajustar» y «Usar estos valores»</translation>
    </message>
    <message>
        <source>%1, and a run by %2 kept beside it</source>
        <translation>%1, y una simulación por %2 conservada al lado</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 pasos</translation>
    </message>
    <message>
        <source>to time %1</source>
        <translation>hasta el tiempo %1</translation>
    </message>
    <message>
        <source>from the fitted start values</source>
        <translation>desde los valores iniciales ajustados</translation>
    </message>
    <message>
        <source>from %1 rabbits and %2 foxes</source>
        <translation>desde %1 conejos y %2 zorros</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>Sets: %1; %2; %3; %4.</source>
        <translation>Establece: %1; %2; %3; %4.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltrane (model changed)</source>
        <translation>Veltrane (modelo modificado)</translation>
    </message>
    <message>
        <source>Save Numbers</source>
        <translation>Guardar números</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Guardar gráfica</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>Al inicio</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Zorros al inicio</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Zorros</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Conejos al inicio</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Conejos</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start the development</source>
        <translation>Iniciar la evolución</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause the time</source>
        <translation>Detener el tiempo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Return to the start (t=0)</source>
        <translation>Volver al inicio (t=0)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Save the numbers as a table</source>
        <translation>Guardar los números como tabla</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Save the graph</source>
        <translation>Guardar la gráfica</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation>Gráfica de las poblaciones</translation>
    </message>
    <message>
        <source>Rabbits in blue, in thousands on the right scale, and foxes in maroon on the left scale, from time 0 to 160000. Its menu, on a right-click or the context-menu key or Shift+F10, copies the graph or the numbers, or opens the Explorer.</source>
        <translation>Conejos en azul, en miles en la escala derecha, y zorros en granate en la escala izquierda, desde el tiempo 0 hasta 160000. Su menú, con un clic derecho, la tecla de menú contextual o Shift+F10, copia la gráfica o los números, o abre el Explorador.</translation>
    </message>
    <message>
        <source>The run left the range at step %1, time %2: %3. The read-outs show the last state in range.</source>
        <translation>La simulación salió del rango en el paso %1, tiempo %2: %3. Las lecturas muestran el último estado dentro del rango.</translation>
    </message>
    <message>
        <source>The run starts from %1 foxes, which this field cannot show: it shows the nearest whole number from 0 to %2. A number typed here replaces the start value.</source>
        <translation>La simulación parte de %1 zorros, que este campo no puede mostrar: muestra el número entero más cercano de 0 a %2. Un número escrito aquí sustituye el valor inicial.</translation>
    </message>
    <message>
        <source>The run starts from %1 rabbits, which this field cannot show: it shows the nearest whole number from 0 to %2. A number typed here replaces the start value.</source>
        <translation>La simulación parte de %1 conejos, que este campo no puede mostrar: muestra el número entero más cercano de 0 a %2. Un número escrito aquí sustituye el valor inicial.</translation>
    </message>
</context>
<context>
    <name>ModelPanel</name>
    <message>
        <source>Explicit Euler (euler)</source>
        <translation>Euler explícito (euler)</translation>
    </message>
    <message>
        <source>Semi-implicit Euler (semi-implicit)</source>
        <translation>Euler semiimplícito (semi-implicit)</translation>
    </message>
    <message>
        <source>Heun, second order (heun)</source>
        <translation>Heun, segundo orden (heun)</translation>
    </message>
    <message>
        <source>Runge-Kutta, fourth order (rk4)</source>
        <translation>Runge-Kutta, cuarto orden (rk4)</translation>
    </message>
    <message>
        <source>Adaptive Dormand-Prince (rk45)</source>
        <translation>Dormand-Prince adaptativo (rk45)</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Paso</translation>
    </message>
    <message>
        <source>Time units between two logged states, 0.001 to 50</source>
        <translation>Unidades de tiempo entre dos estados registrados, de 0.001 a 50</translation>
    </message>
    <message>
        <source>Integration method</source>
        <translation>Método de integración</translation>
    </message>
    <message>
        <source>How each step is computed</source>
        <translation>Cómo se calcula cada paso</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Método</translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation>&amp;Tolerancia</translation>
    </message>
    <message>
        <source>Relative tolerance of the adaptive method, 1e-14 to 1e-2</source>
        <translation>Tolerancia relativa del método adaptativo, de 1e-14 a 1e-2</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>P&amp;redeterminados</translation>
    </message>
    <message>
        <source>The populations at which neither changes: d/c rabbits and a/b foxes.</source>
        <translation>Las poblaciones en las que ninguna de las dos cambia: d/c conejos y a/b zorros.</translation>
    </message>
    <message>
        <source>The period of the true system&apos;s small orbits around the equilibrium, 2π/√(ad).</source>
        <translation>El período de las órbitas pequeñas del sistema exacto alrededor del equilibrio, 2π/√(ad).</translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation>Se necesita un número finito, 0 o mayor.</translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation>Se necesita un paso de 0.001 a 50 unidades de tiempo.</translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation>Se necesita una tolerancia de 1e-14 a 1e-2.</translation>
    </message>
    <message>
        <source>Equilibrium: %1 rabbits, %2 foxes</source>
        <translation>Equilibrio: %1 conejos, %2 zorros</translation>
    </message>
    <message>
        <source>Equilibrium: none (a coefficient is 0)</source>
        <translation>Equilibrio: ninguno (un coeficiente es 0)</translation>
    </message>
    <message>
        <source>Small-oscillation period: %1</source>
        <translation>Período de pequeñas oscilaciones: %1</translation>
    </message>
    <message>
        <source>The program&apos;s own run: its coefficients, explicit Euler steps of 5 time units, and its start values, %1 rabbits and %2 foxes</source>
        <translation>La simulación propia del programa: sus coeficientes, pasos de Euler explícito de 5 unidades de tiempo y sus valores iniciales, %1 conejos y %2 zorros</translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation>Valores iniciales: %1 conejos, %2 zorros</translation>
    </message>
    <message>
        <source>The start values of every run from time 0, Run Now&apos;s and the sweeps&apos; too: set in the main window&apos;s fields, by a fit&apos;s Use These, by a run chosen from a sweep or by a session.</source>
        <translation>Los valores iniciales de cada simulación desde el tiempo 0, también los de «Simular ahora» y los barridos: se fijan en los campos de la ventana principal, con «Usar estos valores» de un ajuste, con una simulación elegida de un barrido o con una sesión.</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Unidad de tiempo</translation>
    </message>
    <message>
        <source>What the model&apos;s time counts in, as the axes and figures name it; a fit&apos;s Use These takes the data&apos;s</source>
        <translation>La unidad en que cuenta el tiempo del modelo, tal como la nombran los ejes y los indicadores; «Usar estos valores» de un ajuste toma la de los datos</translation>
    </message>
    <message>
        <source>A name of 1 to %1 characters on one line is needed.</source>
        <translation>Se necesita un nombre de 1 a %1 caracteres en una línea.</translation>
    </message>
    <message>
        <source>The steps a run from time 0 takes, and the time it ends at: the window&apos;s run, Run Now&apos;s and the sweeps&apos;.</source>
        <translation>Los pasos que da una simulación desde el tiempo 0, y el tiempo en que termina: la de la ventana, la de «Simular ahora» y las de los barridos.</translation>
    </message>
    <message>
        <source>How long a run from time 0 goes: a number of steps, up to 32000, or an end time, which it reaches in as many steps as that takes</source>
        <translation>Cuánto dura una simulación desde el tiempo 0: un número de pasos, hasta 32000, o un tiempo final, que alcanza en tantos pasos como haga falta</translation>
    </message>
    <message>
        <source>Run length: </source>
        <translation>Duración de la simulación: </translation>
    </message>
    <message>
        <source>Run len&amp;gth</source>
        <translation>Dura&amp;ción</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pasos</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unidades de tiempo</translation>
    </message>
    <message>
        <source>Run length in</source>
        <translation>Duración de la simulación en</translation>
    </message>
    <message>
        <source>Steps, or an end time in time units; the run stays as long</source>
        <translation>Pasos, o un tiempo final en unidades de tiempo; la simulación dura lo mismo</translation>
    </message>
    <message>
        <source>A whole number of steps from 1 to 32000 is needed.</source>
        <translation>Se necesita un número entero de pasos de 1 a 32000.</translation>
    </message>
    <message>
        <source>An end time above 0, up to 1600000 time units, is needed.</source>
        <translation>Se necesita un tiempo final mayor que 0, hasta 1600000 unidades de tiempo.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>Textbook scenarios ready to go: each sets the model, the start values, the method and step, the run length and the data, with a note for the class</source>
        <translation>Escenarios de libro de texto listos para usar: cada uno establece el modelo, los valores iniciales, el método y el paso, la duración de la simulación y los datos, con una nota para la clase</translation>
    </message>
    <message>
        <source>Run: %1 steps, to time %2</source>
        <translation>Simulación: %1 pasos, hasta el tiempo %2</translation>
    </message>
    <message>
        <source>, short of %1: a run holds at most %2 steps</source>
        <translation>, antes de %1: una simulación tiene como mucho %2 pasos</translation>
    </message>
    <message>
        <source>Exactly %1 rabbits and %2 foxes.</source>
        <translation>Exactamente %1 conejos y %2 zorros.</translation>
    </message>
    <message>
        <source>A finite number above 0 is needed.</source>
        <translation>Se necesita un número finito mayor que 0.</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>mayor que 0</translation>
    </message>
    <message>
        <source>0 or more</source>
        <translation>0 o mayor</translation>
    </message>
    <message>
        <source>The model the runs integrate; choosing one gives it its own parameter values, and keeps the step, the method and the run length</source>
        <translation>El modelo que integran las ejecuciones; al elegir uno toma sus propios valores de parámetros y conserva el paso, el método y la duración de la ejecución</translation>
    </message>
    <message>
        <source>M&amp;odel</source>
        <translation>M&amp;odelo</translation>
    </message>
    <message>
        <source>The populations at which neither changes, both above zero.</source>
        <translation>Las poblaciones en las que ninguna de las dos cambia, ambas por encima de cero.</translation>
    </message>
    <message>
        <source>Equilibrium: none with both rabbits and foxes</source>
        <translation>Equilibrio: ninguno con conejos y zorros a la vez</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>veltrane: No display found: the window needs a desktop to show on.
Without one, veltrane runs the model from its command line and saves the
numbers and pictures; see veltrane --help.
</source>
        <translation>veltrane: No hay pantalla: la ventana necesita un escritorio donde mostrarse.
Sin él, veltrane simula el modelo desde su línea de órdenes y guarda los
números y las imágenes; consulte veltrane --help.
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
        <translation>Ciclos cerrados alrededor del equilibrio: cada inicio conserva su propia órbita.</translation>
    </message>
    <message>
        <source>Lotka–Volterra with crowded prey</source>
        <translation>Lotka–Volterra con presas apiñadas</translation>
    </message>
    <message>
        <source>Crowded prey: the cycles die down and the run spirals into a stable point.</source>
        <translation>Presas apiñadas: los ciclos se amortiguan y la ejecución gira en espiral hacia un punto estable.</translation>
    </message>
    <message>
        <source>Rosenzweig–MacArthur (Holling type II)</source>
        <translation>Rosenzweig–MacArthur (Holling tipo II)</translation>
    </message>
    <message>
        <source>Past its Hopf point (K about 792000 here): the equilibrium repels and the run settles on a limit cycle (rabbits about 90000 to 430000, foxes 3 to 770), the paradox of enrichment.</source>
        <translation>Pasado su punto de Hopf (K cerca de 792000 aquí): el equilibrio repele y la ejecución se asienta en un ciclo límite (conejos entre unos 90000 y 430000, zorros de 3 a 770), la paradoja del enriquecimiento.</translation>
    </message>
    <message>
        <source>Holling type III</source>
        <translation>Holling tipo III</translation>
    </message>
    <message>
        <source>The S-shaped response steadies what type II makes a cycle at the same K and h: damped cycles into a stable point.</source>
        <translation>La respuesta en forma de S estabiliza lo que el tipo II convierte en ciclo con los mismos K y h: ciclos amortiguados hacia un punto estable.</translation>
    </message>
    <message>
        <source>Beddington–DeAngelis (predator interference)</source>
        <translation>Beddington–DeAngelis (interferencia entre depredadores)</translation>
    </message>
    <message>
        <source>Foxes that get in each other&apos;s way steady Rosenzweig–MacArthur&apos;s cycle at the same K and h: the run spirals into a stable point.</source>
        <translation>Zorros que se estorban entre sí estabilizan el ciclo de Rosenzweig–MacArthur con los mismos K y h: la ejecución gira en espiral hacia un punto estable.</translation>
    </message>
    <message>
        <source>Leslie–Gower (Holling–Tanner)</source>
        <translation>Leslie–Gower (Holling–Tanner)</translation>
    </message>
    <message>
        <source>Foxes limited by the rabbits there are (q rabbits each): a stable point reached in a few damped swings.</source>
        <translation>Zorros limitados por los conejos que hay (q conejos cada uno): un punto estable alcanzado en unas pocas oscilaciones amortiguadas.</translation>
    </message>
    <message>
        <source>attack rate</source>
        <translation>tasa de ataque</translation>
    </message>
    <message>
        <source>rabbits eaten per rabbit squared and fox, per time unit</source>
        <translation>conejos comidos por conejo al cuadrado y zorro, por unidad de tiempo</translation>
    </message>
    <message>
        <source>fox gain</source>
        <translation>ganancia de zorros</translation>
    </message>
    <message>
        <source>foxes born per rabbit squared and fox, per time unit</source>
        <translation>zorros nacidos por conejo al cuadrado y zorro, por unidad de tiempo</translation>
    </message>
    <message>
        <source>rabbit growth</source>
        <translation>crecimiento de conejos</translation>
    </message>
    <message>
        <source>how fast rabbits multiply without foxes, per time unit</source>
        <translation>lo rápido que se multiplican los conejos sin zorros, por unidad de tiempo</translation>
    </message>
    <message>
        <source>rabbits eaten per rabbit and fox, per time unit</source>
        <translation>conejos comidos por conejo y zorro, por unidad de tiempo</translation>
    </message>
    <message>
        <source>foxes born per rabbit and fox, per time unit</source>
        <translation>zorros nacidos por conejo y zorro, por unidad de tiempo</translation>
    </message>
    <message>
        <source>fox death</source>
        <translation>mortalidad de zorros</translation>
    </message>
    <message>
        <source>how fast foxes die without rabbits, per time unit</source>
        <translation>lo rápido que mueren los zorros sin conejos, por unidad de tiempo</translation>
    </message>
    <message>
        <source>carrying capacity</source>
        <translation>capacidad de carga</translation>
    </message>
    <message>
        <source>the most rabbits the land feeds without foxes</source>
        <translation>el máximo de conejos que el terreno alimenta sin zorros</translation>
    </message>
    <message>
        <source>handling time</source>
        <translation>tiempo de manipulación</translation>
    </message>
    <message>
        <source>time units a fox spends on each rabbit caught</source>
        <translation>unidades de tiempo que un zorro dedica a cada conejo cazado</translation>
    </message>
    <message>
        <source>interference</source>
        <translation>interferencia</translation>
    </message>
    <message>
        <source>how much foxes get in each other&apos;s way, per fox</source>
        <translation>cuánto se estorban los zorros entre sí, por zorro</translation>
    </message>
    <message>
        <source>fox growth</source>
        <translation>crecimiento de zorros</translation>
    </message>
    <message>
        <source>how fast foxes multiply with rabbits to spare, per time unit</source>
        <translation>lo rápido que se multiplican los zorros con conejos de sobra, por unidad de tiempo</translation>
    </message>
    <message>
        <source>rabbits each fox needs</source>
        <translation>conejos que necesita cada zorro</translation>
    </message>
    <message>
        <source>the rabbits that keep one fox, in rabbits per fox</source>
        <translation>los conejos que mantienen a un zorro, en conejos por zorro</translation>
    </message>
    <message>
        <source>a, rabbit growth: %1 per time unit</source>
        <translation>a, crecimiento de los conejos: %1 por unidad de tiempo</translation>
    </message>
    <message>
        <source>a, rabbit growth (per %1)</source>
        <translation>a, crecimiento de los conejos (por %1)</translation>
    </message>
    <message>
        <source>b, predation: %1 per fox and time unit</source>
        <translation>b, depredación: %1 por zorro y unidad de tiempo</translation>
    </message>
    <message>
        <source>b, predation (per rabbit, fox and %1)</source>
        <translation>b, depredación (por conejo, zorro y %1)</translation>
    </message>
    <message>
        <source>c, fox gain: %1 per rabbit and time unit</source>
        <translation>c, natalidad de los zorros: %1 por conejo y unidad de tiempo</translation>
    </message>
    <message>
        <source>c, fox gain (per rabbit, fox and %1)</source>
        <translation>c, natalidad de los zorros (por conejo, zorro y %1)</translation>
    </message>
    <message>
        <source>d, fox death: %1 per time unit</source>
        <translation>d, mortalidad de los zorros: %1 por unidad de tiempo</translation>
    </message>
    <message>
        <source>d, fox death (per %1)</source>
        <translation>d, mortalidad de los zorros (por %1)</translation>
    </message>
    <message>
        <source>Rabbit growth a, per time unit.</source>
        <translation>Crecimiento de los conejos a, por unidad de tiempo.</translation>
    </message>
    <message>
        <source>Predation b, per rabbit, fox and time unit.</source>
        <translation>Depredación b, por conejo, zorro y unidad de tiempo.</translation>
    </message>
    <message>
        <source>Fox gain c, per rabbit, fox and time unit.</source>
        <translation>Natalidad de los zorros c, por conejo, zorro y unidad de tiempo.</translation>
    </message>
    <message>
        <source>Fox death d, per time unit.</source>
        <translation>Mortalidad de los zorros d, por unidad de tiempo.</translation>
    </message>
</context>
<context>
    <name>PhasePlaneView</name>
    <message>
        <source>Save Phase plane</source>
        <translation>Guardar plano de fases</translation>
    </message>
    <message>
        <source>Save phase plane…</source>
        <translation>Guardar plano de fases…</translation>
    </message>
    <message>
        <source>Save the phase plane</source>
        <translation>Guardar el plano de fases</translation>
    </message>
    <message>
        <source>Copy phase plane</source>
        <translation>Copiar plano de fases</translation>
    </message>
    <message>
        <source>Copy the phase plane</source>
        <translation>Copiar el plano de fases</translation>
    </message>
    <message>
        <source>Phase plane of the populations</source>
        <translation>Plano de fases de las poblaciones</translation>
    </message>
    <message>
        <source>&lt;p&gt;Rabbits across, foxes up. The run&apos;s orbit is black; the true system&apos;s orbit through the same start, dashed in orange, is what an exact method would follow.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drift&lt;/b&gt;: how much the run&apos;s orbit grew over the run, in percent. The true system keeps to its orbit, so any drift is the method&apos;s.&lt;br&gt;&lt;b&gt;Measured period&lt;/b&gt;: the time between the run&apos;s last two rabbit peaks.&lt;br&gt;&lt;b&gt;True period&lt;/b&gt;: the time the true system takes once round its orbit through the start.&lt;br&gt;&lt;b&gt;Small-oscillation period&lt;/b&gt;: the period of small orbits close to the equilibrium, 2π/√(ad); larger orbits take longer.&lt;br&gt;&lt;b&gt;Half-step change&lt;/b&gt;: how far the run&apos;s end moves when the step is halved. Small means the step is small enough.&lt;br&gt;&lt;b&gt;Equilibrium&lt;/b&gt;: the populations at which neither changes.&lt;/p&gt;&lt;p&gt;Data opened in the Explorer show as crosses where both counts were observed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Conejos en horizontal, zorros en vertical. La órbita de la simulación es negra; la órbita del sistema exacto que pasa por el mismo punto inicial, a trazos en naranja, es la que seguiría un método exacto.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Deriva&lt;/b&gt;: cuánto creció la órbita durante la simulación, en porcentaje. El sistema exacto se mantiene en su órbita, así que toda deriva se debe al método.&lt;br&gt;&lt;b&gt;Período medido&lt;/b&gt;: el tiempo entre los dos últimos picos de conejos de la simulación.&lt;br&gt;&lt;b&gt;Período exacto&lt;/b&gt;: el tiempo que tarda el sistema exacto en dar una vuelta a su órbita por el punto inicial.&lt;br&gt;&lt;b&gt;Período de pequeñas oscilaciones&lt;/b&gt;: el período de las órbitas pequeñas cercanas al equilibrio, 2π/√(ad); las órbitas mayores tardan más.&lt;br&gt;&lt;b&gt;Cambio con medio paso&lt;/b&gt;: cuánto se desplaza el final de la simulación al reducir el paso a la mitad. Si es pequeño, el paso es suficientemente pequeño.&lt;br&gt;&lt;b&gt;Equilibrio&lt;/b&gt;: las poblaciones en las que ninguna de las dos cambia.&lt;/p&gt;&lt;p&gt;Los datos abiertos en el Explorador aparecen como cruces donde se observaron ambos recuentos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rabbits across, foxes up: the run&apos;s orbit around the equilibrium, and the true system&apos;s orbit dashed.</source>
        <translation>Conejos en horizontal, zorros en vertical: la órbita de la simulación alrededor del equilibrio y, a trazos, la órbita del sistema exacto.</translation>
    </message>
    <message>
        <source>The arrow: the last step along the tangent at its start, from %1 rabbits and %2 foxes to %3 and %4; the run&apos;s method reached %5 and %6.</source>
        <translation>La flecha: el último paso a lo largo de la tangente en su inicio, de %1 conejos y %2 zorros a %3 y %4; el método de la simulación llegó a %5 y %6.</translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>Names the time a second time.</source>
        <translation>Nombra el tiempo por segunda vez.</translation>
    </message>
    <message>
        <source>Names the prey a second time.</source>
        <translation>Nombra la presa por segunda vez.</translation>
    </message>
    <message>
        <source>Names the predator a second time.</source>
        <translation>Nombra el depredador por segunda vez.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>&quot;%1&quot; no es un número finito.</translation>
    </message>
    <message>
        <source>Needs at least three rows with a time and a count; has %1.</source>
        <translation>Necesita al menos tres filas con un tiempo y un recuento; tiene %1.</translation>
    </message>
    <message>
        <source>Needs three columns, the time, the prey and the predator, separated by commas, tabs or semicolons.</source>
        <translation>Necesita tres columnas (el tiempo, la presa y el depredador) separadas por comas, tabuladores o puntos y coma.</translation>
    </message>
    <message>
        <source>Has %1 columns where three are needed: the time, the prey and the predator.</source>
        <translation>Tiene %1 columnas y se necesitan tres: el tiempo, la presa y el depredador.</translation>
    </message>
    <message>
        <source>Has %1 fields where the first row has %2.</source>
        <translation>Tiene %1 campos y la primera fila tiene %2.</translation>
    </message>
    <message>
        <source>The time is missing.</source>
        <translation>Falta el tiempo.</translation>
    </message>
    <message>
        <source>The time %1 does not come after %2.</source>
        <translation>El tiempo %1 no es posterior a %2.</translation>
    </message>
    <message>
        <source>The count %1 is below zero.</source>
        <translation>El recuento %1 es menor que cero.</translation>
    </message>
    <message>
        <source>The file is larger than 100 MB.</source>
        <translation>El archivo supera los 100 MB.</translation>
    </message>
    <message>
        <source>Text follows the closing quote.</source>
        <translation>Hay texto después de las comillas de cierre.</translation>
    </message>
    <message>
        <source>The quote is not closed.</source>
        <translation>Las comillas no están cerradas.</translation>
    </message>
    <message>
        <source>no equilibrium to measure against</source>
        <translation>sin equilibrio de referencia</translation>
    </message>
    <message>
        <source>the run ended at zero</source>
        <translation>la simulación terminó en cero</translation>
    </message>
    <message>
        <source>left the range</source>
        <translation>salió del rango</translation>
    </message>
    <message>
        <source>no closed orbits</source>
        <translation>sin órbitas cerradas</translation>
    </message>
    <message>
        <source>rabbits at or below zero</source>
        <translation>conejos en cero o menos</translation>
    </message>
    <message>
        <source>foxes at or below zero</source>
        <translation>zorros en cero o menos</translation>
    </message>
    <message>
        <source>start at the equilibrium</source>
        <translation>inicio en el equilibrio</translation>
    </message>
    <message>
        <source>fewer than two peaks</source>
        <translation>menos de dos picos</translation>
    </message>
    <message>
        <source>A NUL byte: the file is not text.</source>
        <translation>Un byte NUL: el archivo no es de texto.</translation>
    </message>
    <message>
        <source>Bytes that are not UTF-8 text.</source>
        <translation>Bytes que no son texto UTF-8.</translation>
    </message>
    <message>
        <source>its orbit leaves the range of numbers</source>
        <translation>su órbita sale del rango numérico</translation>
    </message>
    <message>
        <source>no return found</source>
        <translation>no se encontró el retorno</translation>
    </message>
    <message>
        <source>a population beyond 1e300, or no number</source>
        <translation>una población más allá de 1e300, o ningún número</translation>
    </message>
    <message>
        <source>rabbits below zero</source>
        <translation>conejos bajo cero</translation>
    </message>
    <message>
        <source>foxes below zero</source>
        <translation>zorros bajo cero</translation>
    </message>
    <message>
        <source>the adaptive method&apos;s internal step fell below what the step&apos;s time resolves</source>
        <translation>el paso interno del método adaptativo cayó por debajo de lo que resuelve el tiempo del paso</translation>
    </message>
    <message>
        <source>the adaptive method needed more than %1 internal steps for one step</source>
        <translation>el método adaptativo necesitó más de %1 pasos internos para un paso</translation>
    </message>
    <message>
        <source>the half-step run left the range</source>
        <translation>la simulación con medio paso salió del rango</translation>
    </message>
    <message>
        <source>while the run goes on</source>
        <translation>mientras la simulación sigue</translation>
    </message>
    <message>
        <source>The data are too few or vary too little to give a first guess.</source>
        <translation>Los datos son muy pocos o varían muy poco para dar una primera estimación.</translation>
    </message>
    <message>
        <source>The data give a first guess with a coefficient at or below zero.</source>
        <translation>Los datos dan una primera estimación con un coeficiente en cero o menos.</translation>
    </message>
    <message>
        <source>A series has no count above zero.</source>
        <translation>Una serie no tiene ningún recuento mayor que cero.</translation>
    </message>
    <message>
        <source>A count of 0 has no logarithm; fit plain squares instead.</source>
        <translation>Un recuento de 0 no tiene logaritmo; ajuste mejor sin logaritmos.</translation>
    </message>
    <message>
        <source>The first point needs both counts above 0 to start from.</source>
        <translation>El primer punto necesita ambos recuentos mayores que 0 para partir de él.</translation>
    </message>
    <message>
        <source>Is a pipe, a socket or a device, not a file.</source>
        <translation>Es una tubería, un socket o un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number: the decimal mark is &quot;%2&quot;, as on line %3.</source>
        <translation>&quot;%1&quot; no es un número: el separador decimal es &quot;%2&quot;, como en la línea %3.</translation>
    </message>
    <message>
        <source>no closed orbits in this model</source>
        <translation>sin órbitas cerradas en este modelo</translation>
    </message>
    <message>
        <source>no equilibrium with both populations above zero</source>
        <translation>sin equilibrio con ambas poblaciones por encima de cero</translation>
    </message>
    <message>
        <source>no rabbits left, which the model divides by</source>
        <translation>no quedan conejos, por los que el modelo divide</translation>
    </message>
    <message>
        <source>Every value is held: nothing is left to fit.</source>
        <translation>Todos los valores están fijos: no queda nada que ajustar.</translation>
    </message>
</context>
<context>
    <name>PictureFrame</name>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Show the picture full screen (F11)</source>
        <translation>Mostrar la imagen a pantalla completa (F11)</translation>
    </message>
</context>
<context>
    <name>PictureText</name>
    <message>
        <source>Equilibrium: </source>
        <translation>Equilibrio: </translation>
    </message>
    <message>
        <source>%1 rabbits, %2 foxes</source>
        <translation>%1 conejos, %2 zorros</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <translation>%1, paso %2</translation>
    </message>
    <message>
        <source>Drift: </source>
        <translation>Deriva: </translation>
    </message>
    <message>
        <source>Measured period: </source>
        <translation>Período medido: </translation>
    </message>
    <message>
        <source>True period: </source>
        <translation>Período exacto: </translation>
    </message>
    <message>
        <source>Small-oscillation period: </source>
        <translation>Período de pequeñas oscilaciones: </translation>
    </message>
    <message>
        <source>Half-step change: </source>
        <translation>Cambio con medio paso: </translation>
    </message>
    <message>
        <source>Left the range at step </source>
        <translation>Salió del rango en el paso </translation>
    </message>
    <message>
        <source>%1, time %2</source>
        <translation>%1, tiempo %2</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Simulación: %1</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Conejos al inicio</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Zorros al inicio</translation>
    </message>
    <message>
        <source>Tolerance of rk45 (relative)</source>
        <translation>Tolerancia de rk45 (relativa)</translation>
    </message>
    <message>
        <source>Rabbits at the end</source>
        <translation>Conejos al final</translation>
    </message>
    <message>
        <source>Foxes at the end</source>
        <translation>Zorros al final</translation>
    </message>
    <message>
        <source>Fewest rabbits</source>
        <translation>Mínimo de conejos</translation>
    </message>
    <message>
        <source>Most rabbits</source>
        <translation>Máximo de conejos</translation>
    </message>
    <message>
        <source>Fewest foxes</source>
        <translation>Mínimo de zorros</translation>
    </message>
    <message>
        <source>Most foxes</source>
        <translation>Máximo de zorros</translation>
    </message>
    <message>
        <source>Drift (%)</source>
        <translation>Deriva (%)</translation>
    </message>
    <message>
        <source>Half-step change (%)</source>
        <translation>Cambio con medio paso (%)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Rabbits (x 1000)</source>
        <translation>Conejos (x 1000)</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Conejos</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Zorros</translation>
    </message>
    <message>
        <source>True orbit</source>
        <translation>Órbita exacta</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Más reciente</translation>
    </message>
    <message>
        <source>Equilibrium</source>
        <translation>Equilibrio</translation>
    </message>
    <message>
        <source>Figure undefined</source>
        <translation>Indicador no definido</translation>
    </message>
    <message>
        <source>Present model</source>
        <translation>Modelo actual</translation>
    </message>
    <message>
        <source>Time (%1)</source>
        <translation>Tiempo (%1)</translation>
    </message>
    <message>
        <source>%1: rabbits</source>
        <translation>%1: conejos</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>zorros</translation>
    </message>
    <message>
        <source>%1 rabbits</source>
        <translation>%1 conejos</translation>
    </message>
    <message>
        <source>%1 foxes</source>
        <translation>%1 zorros</translation>
    </message>
    <message>
        <source>Run, left the range at step %1</source>
        <translation>Simulación, salió del rango en el paso %1</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <comment>each population at rest and its name</comment>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Step (%1)</source>
        <translation>Paso (%1)</translation>
    </message>
    <message>
        <source>Measured period (%1)</source>
        <translation>Período medido (%1)</translation>
    </message>
    <message>
        <source>Runs in other units than the data&apos;s %1 are not drawn</source>
        <translation>Las simulaciones en unidades distintas de los %1 de los datos no se dibujan</translation>
    </message>
    <message>
        <source>Runs in %1 are not drawn on the data&apos;s %2</source>
        <translation>Las simulaciones en %1 no se dibujan sobre los %2 de los datos</translation>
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
        <translation>Paso a lo largo de la tangente</translation>
    </message>
    <message>
        <source>#%1, left the range at step %2</source>
        <translation>#%1, salió del rango en el paso %2</translation>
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
        <translation>%1: zorros</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>la simulación</translation>
    </message>
    <message>
        <source>Left the range, partly beyond the view: %1</source>
        <translation>Salió del rango, en parte fuera de la vista: %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Veltrane full screen</source>
        <translation>Veltrane a pantalla completa</translation>
    </message>
    <message>
        <source>Space starts or pauses the run, Home takes it back to time 0, F11 or Escape leaves the full screen.</source>
        <translation>Espacio inicia o detiene la simulación, Inicio la devuelve al tiempo 0, F11 o Esc sale de la pantalla completa.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Zorros</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Conejos</translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation>Gráfica de las poblaciones</translation>
    </message>
    <message>
        <source>Foxes in maroon on the left scale and rabbits in blue, in thousands, on the right scale, against time.</source>
        <translation>Zorros en granate en la escala izquierda y conejos en azul, en miles, en la escala derecha, frente al tiempo.</translation>
    </message>
</context>
<context>
    <name>ReadableNumberField</name>
    <message>
        <source>Exact value: %1</source>
        <translation>Valor exacto: %1</translation>
    </message>
</context>
<context>
    <name>ReportPartsDialog</name>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>What goes in the report, after the model:</source>
        <translation>Lo que va en el informe, tras el modelo:</translation>
    </message>
    <message>
        <source>&amp;Pictures: the main graph, the time plot and the phase plane</source>
        <translation>&amp;Imágenes: la gráfica principal, la gráfica temporal y el plano de fases</translation>
    </message>
    <message>
        <source>The &amp;runs shown, with their figures</source>
        <translation>Las &amp;simulaciones mostradas, con sus indicadores</translation>
    </message>
    <message>
        <source>The &amp;fit to the data</source>
        <translation>El &amp;ajuste a los datos</translation>
    </message>
    <message>
        <source>The &amp;fit to the data (none made)</source>
        <translation>El &amp;ajuste a los datos (no se ha hecho)</translation>
    </message>
    <message>
        <source>The s&amp;weep: its settings, its plot and its runs</source>
        <translation>El &amp;barrido: sus ajustes, su gráfica y sus simulaciones</translation>
    </message>
    <message>
        <source>The s&amp;weep (none made)</source>
        <translation>El &amp;barrido (no se ha hecho)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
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
        <translation>%1: %2 valores de %3 a %4, espaciados logarítmicamente</translation>
    </message>
    <message>
        <source>%1: %2 values from %3 to %4, spaced evenly</source>
        <translation>%1: %2 valores de %3 a %4, espaciados uniformemente</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>paso %1</translation>
    </message>
    <message>
        <source>tolerance %1</source>
        <translation>tolerancia %1</translation>
    </message>
    <message>
        <source>%1 rabbits</source>
        <translation>%1 conejos</translation>
    </message>
    <message>
        <source>%1 foxes</source>
        <translation>%1 zorros</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 pasos</translation>
    </message>
    <message>
        <source>The same in every run: %1.</source>
        <translation>Igual en cada simulación: %1.</translation>
    </message>
    <message>
        <source>Figure shown: %1</source>
        <translation>Indicador mostrado: %1</translation>
    </message>
    <message>
        <source>%1 runs.</source>
        <translation>%1 simulaciones.</translation>
    </message>
    <message>
        <source>Still computing: %1 of %2 runs were done when the report was made.</source>
        <translation>Aún en curso: %1 de %2 simulaciones estaban hechas cuando se creó el informe.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation>Cancelado tras %1 de %2 simulaciones.</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation>Detenido por un error tras %1 de %2 simulaciones.</translation>
    </message>
    <message>
        <source>The table lists %1 of the %2 runs, spread evenly over them; the Sweep tab&apos;s Save Table, or the command line&apos;s --sweep-table, writes them all.</source>
        <translation>La tabla da %1 de las %2 simulaciones, repartidas uniformemente; Guardar tabla en la pestaña Barrido, o --sweep-table en la línea de órdenes, las escribe todas.</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>explicit Euler</source>
        <translation>Euler explícito</translation>
    </message>
    <message>
        <source>semi-implicit (symplectic) Euler</source>
        <translation>Euler semiimplícito (simpléctico)</translation>
    </message>
    <message>
        <source>Heun&apos;s method, second order</source>
        <translation>método de Heun, segundo orden</translation>
    </message>
    <message>
        <source>classic Runge-Kutta, fourth order</source>
        <translation>Runge-Kutta clásico, cuarto orden</translation>
    </message>
    <message>
        <source>adaptive Dormand-Prince 5(4)</source>
        <translation>Dormand-Prince 5(4) adaptativo</translation>
    </message>
    <message>
        <source>The model</source>
        <translation>El modelo</translation>
    </message>
    <message>
        <source>dR/dt = a R - b R F and dF/dt = c R F - d F, for R rabbits and F foxes.</source>
        <translation>dR/dt = a R - b R F y dF/dt = c R F - d F, para R conejos y F zorros.</translation>
    </message>
    <message>
        <source>Method: %1, steps of %2 time units</source>
        <translation>Método: %1, pasos de %2 unidades de tiempo</translation>
    </message>
    <message>
        <source>, relative tolerance %1</source>
        <translation>, tolerancia relativa %1</translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation>Valores iniciales: %1 conejos, %2 zorros</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Datos: %1</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Deriva</translation>
    </message>
    <message>
        <source>Measured period</source>
        <translation>Período medido</translation>
    </message>
    <message>
        <source>True period</source>
        <translation>Período exacto</translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation>Cambio con medio paso</translation>
    </message>
    <message>
        <source>Periods in time units. Drift: how much a run&apos;s orbit grew; the true system keeps to its orbit. Half-step change: how far a run&apos;s end moves when its step is halved.</source>
        <translation>Períodos en unidades de tiempo. Deriva: cuánto creció la órbita de una simulación; el sistema exacto se mantiene en su órbita. Cambio con medio paso: cuánto se desplaza el final de una simulación al reducir su paso a la mitad.</translation>
    </message>
    <message>
        <source>The fit to the data</source>
        <translation>El ajuste a los datos</translation>
    </message>
    <message>
        <source>Start rabbits: %1</source>
        <translation>Conejos iniciales: %1</translation>
    </message>
    <message>
        <source>Start foxes: %1</source>
        <translation>Zorros iniciales: %1</translation>
    </message>
    <message>
        <source>Sum of squares: %1; R² rabbits %2, foxes %3</source>
        <translation>Suma de cuadrados: %1; R² conejos %2, zorros %3</translation>
    </message>
    <message>
        <source>Converged in %1 iterations</source>
        <translation>Convergió en %1 iteraciones</translation>
    </message>
    <message>
        <source>Did not converge (%1 iterations)</source>
        <translation>No convergió (%1 iteraciones)</translation>
    </message>
    <message>
        <source>Veltrane report</source>
        <translation>Informe de Veltrane</translation>
    </message>
    <message>
        <source>The main graph</source>
        <translation>La gráfica principal</translation>
    </message>
    <message>
        <source>The time plot</source>
        <translation>La gráfica temporal</translation>
    </message>
    <message>
        <source>The phase plane</source>
        <translation>El plano de fases</translation>
    </message>
    <message>
        <source>Foxes on the left scale, in dark red; rabbits in thousands on the right scale, in blue; time runs to the right, over the run&apos;s steps.</source>
        <translation>Zorros en la escala izquierda, en rojo oscuro; conejos en miles en la escala derecha, en azul; el tiempo avanza hacia la derecha, a lo largo de los pasos de la simulación.</translation>
    </message>
    <message>
        <source>The runs shown</source>
        <translation>Las simulaciones mostradas</translation>
    </message>
    <message>
        <source>Hidden in the Explorer, and so left out: %1.</source>
        <translation>Ocultas en el Explorador, y por tanto omitidas: %1.</translation>
    </message>
    <message>
        <source>No run is shown.</source>
        <translation>No se muestra ninguna simulación.</translation>
    </message>
    <message>
        <source>The sweep</source>
        <translation>El barrido</translation>
    </message>
    <message>
        <source>The sweep plot</source>
        <translation>La gráfica del barrido</translation>
    </message>
    <message>
        <source>The sweep&apos;s runs</source>
        <translation>Las simulaciones del barrido</translation>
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
        <translation>El nombre contiene un salto de línea, un tabulador u otro carácter de control, que un nombre de archivo no puede contener. Quítelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A file or folder name in it is longer than the %1 bytes the system takes. Choose a shorter name.</source>
        <translation>Uno de sus nombres de archivo o de carpeta supera los %1 bytes que admite el sistema. Elija un nombre más corto.</translation>
    </message>
    <message>
        <source>The whole path is longer than the %1 bytes the system takes. Choose a shorter name or a folder nearer the top.</source>
        <translation>La ruta completa supera los %1 bytes que admite el sistema. Elija un nombre más corto o una carpeta más cercana a la raíz.</translation>
    </message>
    <message>
        <source>%1
The folder does not exist. Check the path and try again.</source>
        <translation>%1
La carpeta no existe. Compruebe la ruta e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>SaveNotices</name>
    <message>
        <source>A save of &quot;%1&quot; was interrupted; its old contents are kept in &quot;%2&quot;</source>
        <translation>Se interrumpió el guardado de &quot;%1&quot;; el contenido anterior se conserva en &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>SessionOpening</name>
    <message>
        <source>Open Session</source>
        <translation>Abrir sesión</translation>
    </message>
    <message>
        <source>Making the session&apos;s kept runs anew…</source>
        <translation>Rehaciendo las simulaciones conservadas de la sesión…</translation>
    </message>
    <message>
        <source>Cancelling after the step under way…</source>
        <translation>Cancelando tras el paso en curso…</translation>
    </message>
</context>
<context>
    <name>SessionText</name>
    <message>
        <source>must be an object.</source>
        <translation>debe ser un objeto.</translation>
    </message>
    <message>
        <source>is missing.</source>
        <translation>falta.</translation>
    </message>
    <message>
        <source>must be %1.</source>
        <translation>debe ser %1.</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2.</source>
        <translation>debe ser un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>must be true or false.</source>
        <translation>debe ser true o false.</translation>
    </message>
    <message>
        <source>must be text.</source>
        <translation>debe ser texto.</translation>
    </message>
    <message>
        <source>must be a list.</source>
        <translation>debe ser una lista.</translation>
    </message>
    <message>
        <source>names no method: &quot;%1&quot;.</source>
        <translation>no es el nombre de ningún método: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>holds %1 runs; at most %2 are kept.</source>
        <translation>contiene %1 simulaciones; se conservan como máximo %2.</translation>
    </message>
    <message>
        <source>is another run&apos;s number too.</source>
        <translation>también es el número de otra simulación.</translation>
    </message>
    <message>
        <source>must be a count, 0 or more, or null.</source>
        <translation>debe ser un recuento, 0 o mayor, o null.</translation>
    </message>
    <message>
        <source>must be [time, rabbits, foxes].</source>
        <translation>debe ser [tiempo, conejos, zorros].</translation>
    </message>
    <message>
        <source>has no count.</source>
        <translation>no tiene ningún recuento.</translation>
    </message>
    <message>
        <source>must come after the point before it.</source>
        <translation>debe ser posterior al punto anterior.</translation>
    </message>
    <message>
        <source>must hold three points at least.</source>
        <translation>debe contener al menos tres puntos.</translation>
    </message>
    <message>
        <source>must be &quot;logarithms&quot; or &quot;plain&quot;.</source>
        <translation>debe ser &quot;logarithms&quot; o &quot;plain&quot;.</translation>
    </message>
    <message>
        <source>Is no session file: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>No es un archivo de sesión: no indica &quot;format&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must be a whole number, 1 or more.</source>
        <translation>debe ser un número entero, 1 o mayor.</translation>
    </message>
    <message>
        <source>Was saved by a newer Veltrane (session format %1); this one reads format %2.</source>
        <translation>Se guardó con una versión más reciente de Veltrane (formato de sesión %1); esta lee el formato %2.</translation>
    </message>
    <message>
        <source>Is larger than a session file can be.</source>
        <translation>Es más grande de lo que puede ser un archivo de sesión.</translation>
    </message>
    <message>
        <source>a step from 0.001 to 50</source>
        <translation>un paso de 0.001 a 50</translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation>una tolerancia de 1e-14 a 1e-2</translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation>un número finito, 0 o mayor</translation>
    </message>
    <message>
        <source>a number from 0 to 1e300</source>
        <translation>un número de 0 a 1e300</translation>
    </message>
    <message>
        <source>must be %1, or null.</source>
        <translation>debe ser %1, o null.</translation>
    </message>
    <message>
        <source>a finite number up to 1</source>
        <translation>un número finito hasta 1</translation>
    </message>
    <message>
        <source>Is a pipe, a socket or a device, not a file.</source>
        <translation>Es una tubería, un socket o un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>names no quantity: &quot;%1&quot;.</source>
        <translation>no es el nombre de ninguna magnitud: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must be a value %1 takes.</source>
        <translation>debe ser un valor que %1 admita.</translation>
    </message>
    <message>
        <source>must be above 0 on a logarithmic axis.</source>
        <translation>debe ser mayor que 0 en un eje logarítmico.</translation>
    </message>
    <message>
        <source>names no figure: &quot;%1&quot;.</source>
        <translation>no es el nombre de ningún indicador: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must hold one or two axes.</source>
        <translation>debe contener uno o dos ejes.</translation>
    </message>
    <message>
        <source>must differ from the first axis&apos;s.</source>
        <translation>debe ser distinta de la del primer eje.</translation>
    </message>
    <message>
        <source>make more than %1 runs.</source>
        <translation>dan más de %1 simulaciones.</translation>
    </message>
    <message>
        <source>must name a time unit in 1 to %1 characters, on one line, with no blank at either end.</source>
        <translation>debe nombrar una unidad de tiempo de 1 a %1 caracteres, en una línea, sin espacios en sus extremos.</translation>
    </message>
    <message>
        <source>must hold &quot;steps&quot; or &quot;endTime&quot;, one of them.</source>
        <translation>debe contener &quot;steps&quot; o &quot;endTime&quot;, uno de los dos.</translation>
    </message>
    <message>
        <source>a time above 0, up to 1600000</source>
        <translation>un tiempo mayor que 0, hasta 1600000</translation>
    </message>
    <message>
        <source>a finite number above 0</source>
        <translation>un número finito mayor que 0</translation>
    </message>
    <message>
        <source>names no model: &quot;%1&quot;.</source>
        <translation>no nombra ningún modelo: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must name a model.</source>
        <translation>debe nombrar un modelo.</translation>
    </message>
</context>
<context>
    <name>StepAdvicePanel</name>
    <message>
        <source>The run left the range at step %1, time %2: %3.</source>
        <translation>La simulación salió del rango en el paso %1, tiempo %2: %3.</translation>
    </message>
    <message>
        <source>A smaller step or the adaptive method may keep it in range.</source>
        <translation>Un paso menor o el método adaptativo pueden mantenerla dentro del rango.</translation>
    </message>
    <message>
        <source>A smaller step may keep it in range.</source>
        <translation>Un paso menor puede mantenerla dentro del rango.</translation>
    </message>
    <message>
        <source>The adaptive method may keep it in range.</source>
        <translation>El método adaptativo puede mantenerla dentro del rango.</translation>
    </message>
    <message>
        <source>Euler&apos;s orbit drifts %1 over one true period of %2, more than %3 %: the step of %4 is too large for the model.</source>
        <translation>La órbita de Euler deriva %1 en un período exacto de %2, más del %3 %: el paso de %4 es demasiado grande para el modelo.</translation>
    </message>
    <message>
        <source>Make this step the model&apos;s; the run begins anew with it</source>
        <translation>Hacer de este paso el del modelo; la simulación empieza de nuevo con él</translation>
    </message>
    <message>
        <source>Make the adaptive method the model&apos;s, which sizes its own internal steps; the run begins anew with it</source>
        <translation>Hacer del método adaptativo el del modelo, que dimensiona sus propios pasos internos; la simulación empieza de nuevo con él</translation>
    </message>
    <message>
        <source>Use the Adaptive Method</source>
        <translation>Usar el método adaptativo</translation>
    </message>
    <message>
        <source>Use Step %1</source>
        <translation>Usar el paso %1</translation>
    </message>
</context>
<context>
    <name>SweepAxisFields</name>
    <message>
        <source>A number from 0 to 1e300 is needed.</source>
        <translation>Se necesita un número de 0 a 1e300.</translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation>Se necesita un paso de 0.001 a 50 unidades de tiempo.</translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation>Se necesita una tolerancia de 1e-14 a 1e-2.</translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation>Se necesita un número finito, 0 o mayor.</translation>
    </message>
    <message>
        <source>The quantity to vary: the start values, a coefficient, the step or the adaptive method&apos;s tolerance</source>
        <translation>La magnitud que se varía: los valores iniciales, un coeficiente, el paso o la tolerancia del método adaptativo</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1 desde</translation>
    </message>
    <message>
        <source>The first value, in plain or scientific notation</source>
        <translation>El primer valor, en notación normal o científica</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1 hasta</translation>
    </message>
    <message>
        <source>The last value; it may be below the first</source>
        <translation>El último valor; puede ser menor que el primero</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1: número de simulaciones</translation>
    </message>
    <message>
        <source>How many values, both ends included</source>
        <translation>Cuántos valores, incluidos ambos extremos</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>%1 spaced logarithmically</source>
        <translation>%1 con espaciado logarítmico</translation>
    </message>
    <message>
        <source>Space the values by equal ratios instead of equal differences; both ends above 0</source>
        <translation>Espaciar los valores por cocientes iguales en lugar de diferencias iguales; ambos extremos mayores que 0</translation>
    </message>
    <message>
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>simulaciones</translation>
    </message>
    <message>
        <source>Logarithmic spacing needs values above 0.</source>
        <translation>El espaciado logarítmico necesita valores mayores que 0.</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Conejos al inicio</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Zorros al inicio</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>A finite number above 0 is needed.</source>
        <translation>Se necesita un número finito mayor que 0.</translation>
    </message>
</context>
<context>
    <name>SweepPlotView</name>
    <message>
        <source>Save Sweep plot</source>
        <translation>Guardar gráfica del barrido</translation>
    </message>
    <message>
        <source>Save sweep plot…</source>
        <translation>Guardar gráfica del barrido…</translation>
    </message>
    <message>
        <source>Save the sweep plot</source>
        <translation>Guardar la gráfica del barrido</translation>
    </message>
    <message>
        <source>Copy sweep plot</source>
        <translation>Copiar gráfica del barrido</translation>
    </message>
    <message>
        <source>Copy the sweep plot</source>
        <translation>Copiar la gráfica del barrido</translation>
    </message>
    <message>
        <source>Sweep plot</source>
        <translation>Gráfica del barrido</translation>
    </message>
    <message>
        <source>Click a run&apos;s point or cell to make it the model and keep its run</source>
        <translation>Haga clic en el punto o la celda de una simulación para convertirla en el modelo y conservarla</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 en función de %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1: %2 runs, %3 with the figure defined.</source>
        <translation>%1: %2 simulaciones, %3 con el indicador definido.</translation>
    </message>
</context>
<context>
    <name>SweepTable</name>
    <message>
        <source>end rabbits</source>
        <translation>conejos al final</translation>
    </message>
    <message>
        <source>end foxes</source>
        <translation>zorros al final</translation>
    </message>
    <message>
        <source>min rabbits</source>
        <translation>conejos mín.</translation>
    </message>
    <message>
        <source>max rabbits</source>
        <translation>conejos máx.</translation>
    </message>
    <message>
        <source>min foxes</source>
        <translation>zorros mín.</translation>
    </message>
    <message>
        <source>max foxes</source>
        <translation>zorros máx.</translation>
    </message>
    <message>
        <source>measured period</source>
        <translation>período medido</translation>
    </message>
    <message>
        <source>drift</source>
        <translation>deriva</translation>
    </message>
    <message>
        <source>half-step change</source>
        <translation>cambio con medio paso</translation>
    </message>
    <message>
        <source>rabbits</source>
        <translation>conejos</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>zorros</translation>
    </message>
    <message>
        <source>step</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerancia</translation>
    </message>
    <message>
        <source>left range at step</source>
        <translation>salió del rango en el paso</translation>
    </message>
</context>
<context>
    <name>SweepView</name>
    <message>
        <source>Save Sweep Table</source>
        <translation>Guardar tabla del barrido</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>First parameter</source>
        <translation>Primer parámetro</translation>
    </message>
    <message>
        <source>Second parameter</source>
        <translation>Segundo parámetro</translation>
    </message>
    <message>
        <source>&amp;First parameter</source>
        <translation>&amp;Primer parámetro</translation>
    </message>
    <message>
        <source>Sec&amp;ond parameter</source>
        <translation>&amp;Segundo parámetro</translation>
    </message>
    <message>
        <source>Sweep a second parameter</source>
        <translation>Barrer un segundo parámetro</translation>
    </message>
    <message>
        <source>Vary a second quantity too: every pair of values is a run, shown as a colour map</source>
        <translation>Variar también una segunda magnitud: cada par de valores es una simulación, mostrada como mapa de colores</translation>
    </message>
    <message>
        <source>Figure shown</source>
        <translation>Indicador mostrado</translation>
    </message>
    <message>
        <source>The figure of each run that the plot shows</source>
        <translation>El indicador de cada simulación que muestra la gráfica</translation>
    </message>
    <message>
        <source>F&amp;igure</source>
        <translation>&amp;Indicador</translation>
    </message>
    <message>
        <source>Run Sw&amp;eep</source>
        <translation>&amp;Ejecutar barrido</translation>
    </message>
    <message>
        <source>Make a full run for every value of the grid, from the present model and start values</source>
        <translation>Hacer una simulación completa para cada valor de la cuadrícula, a partir del modelo y los valores iniciales actuales</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Stop the sweep; the runs done so far stay</source>
        <translation>Detener el barrido; las simulaciones hechas hasta ahora se mantienen</translation>
    </message>
    <message>
        <source>Sweep progress</source>
        <translation>Progreso del barrido</translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation>%v de %m simulaciones</translation>
    </message>
    <message>
        <source>Sweep runs</source>
        <translation>Simulaciones del barrido</translation>
    </message>
    <message>
        <source>Each run of the sweep; Enter or a double click makes the run the model and keeps it</source>
        <translation>Cada simulación del barrido; Enter o un doble clic la convierte en el modelo y la conserva</translation>
    </message>
    <message>
        <source>Use T&amp;his Run</source>
        <translation>&amp;Usar esta simulación</translation>
    </message>
    <message>
        <source>Make the chosen run&apos;s values the model and start values, and keep its run</source>
        <translation>Convertir los valores de la simulación elegida en el modelo y los valores iniciales, y conservar la simulación</translation>
    </message>
    <message>
        <source>Sa&amp;ve Table…</source>
        <translation>Guardar &amp;tabla…</translation>
    </message>
    <message>
        <source>Save the sweep&apos;s runs as a CSV table, as the command line&apos;s --sweep-table writes it</source>
        <translation>Guardar las simulaciones del barrido como tabla CSV, tal como la escribe --sweep-table en la línea de órdenes</translation>
    </message>
    <message>
        <source>The second parameter must differ from the first.</source>
        <translation>El segundo parámetro debe ser distinto del primero.</translation>
    </message>
    <message>
        <source>Computing %1 runs…</source>
        <translation>Calculando %1 simulaciones…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation>Detenido por un error tras %1 de %2 simulaciones.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation>Cancelado tras %1 de %2 simulaciones.</translation>
    </message>
    <message>
        <source>%1 runs done.</source>
        <translation>%1 simulaciones completadas.</translation>
    </message>
    <message>
        <source>Run %1 of the sweep is the model now, and its run is kept as #%2.</source>
        <translation>La simulación %1 del barrido es ahora el modelo, y se conserva como #%2.</translation>
    </message>
</context>
<context>
    <name>TableFormWords</name>
    <message>
        <source>Tabs between fields</source>
        <translation>Tabuladores entre los campos</translation>
    </message>
    <message>
        <source>Semicolons between fields</source>
        <translation>Puntos y coma entre los campos</translation>
    </message>
    <message>
        <source>Commas between fields</source>
        <translation>Comas entre los campos</translation>
    </message>
    <message>
        <source>no decimal marks</source>
        <translation>ningún separador decimal</translation>
    </message>
    <message>
        <source>decimal commas</source>
        <translation>coma decimal</translation>
    </message>
    <message>
        <source>decimal points</source>
        <translation>punto decimal</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read as %2: should &quot;%3&quot; group thousands in this file, it means %4.</source>
        <translation>&quot;%1&quot; se lee como %2: si &quot;%3&quot; separa los millares en este archivo, vale %4.</translation>
    </message>
</context>
<context>
    <name>TimePlotView</name>
    <message>
        <source>Save Time plot</source>
        <translation>Guardar gráfica temporal</translation>
    </message>
    <message>
        <source>Save time plot…</source>
        <translation>Guardar gráfica temporal…</translation>
    </message>
    <message>
        <source>Save the time plot</source>
        <translation>Guardar la gráfica temporal</translation>
    </message>
    <message>
        <source>Copy time plot</source>
        <translation>Copiar gráfica temporal</translation>
    </message>
    <message>
        <source>Copy the time plot</source>
        <translation>Copiar la gráfica temporal</translation>
    </message>
    <message>
        <source>Time plot of the populations</source>
        <translation>Gráfica temporal de las poblaciones</translation>
    </message>
    <message>
        <source>Rabbits on the left scale and foxes on the right against time: the run in blue and maroon, kept runs in their own colours, their foxes dashed, and data opened as squares for the prey and triangles for the predator.</source>
        <translation>Conejos en la escala izquierda y zorros en la derecha frente al tiempo: la simulación en azul y granate, las simulaciones conservadas en sus propios colores, con sus zorros a trazos, y los datos abiertos como cuadrados para la presa y triángulos para el depredador.</translation>
    </message>
</context>
<context>
    <name>UnsavedLab</name>
    <message>
        <source>Save the lab&apos;s work as a session before closing?</source>
        <translation>¿Guardar el trabajo del laboratorio como sesión antes de cerrar?</translation>
    </message>
    <message>
        <source>The kept runs, the fit or the sweep have changed since a session was last saved or opened; closing without saving loses them.</source>
        <translation>Las simulaciones conservadas, el ajuste o el barrido han cambiado desde que se guardó o abrió una sesión por última vez; cerrar sin guardar los pierde.</translation>
    </message>
</context>
<context>
    <name>ZoomGestures</name>
    <message>
        <source>&lt;p&gt;Turn the mouse wheel to zoom in or out about the pointer, drag a box to zoom into it, and double-click to fit the view to the runs and the data again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Gire la rueda del ratón para acercar o alejar la vista en torno al puntero, arrastre un recuadro para ampliarlo y haga doble clic para volver a ajustar la vista a las simulaciones y los datos.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
