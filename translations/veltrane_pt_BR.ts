<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLineText</name>
    <message>
        <source>Takes a whole number from 0 to %1, not %2.</source>
        <translation>Aceita um número inteiro de 0 a %1, não %2.</translation>
    </message>
    <message>
        <source>Takes %1, not %2.</source>
        <translation>Aceita %1, não %2.</translation>
    </message>
    <message>
        <source>Takes %1 or %2, not %3.</source>
        <translation>Aceita %1 ou %2, não %3.</translation>
    </message>
    <message>
        <source>Needs a file name.</source>
        <translation>Requer um nome de arquivo.</translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation>um número finito, 0 ou mais</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Speak the language CODE: de, en, es, fr, nl or pt_BR (default: the desktop&apos;s).</source>
        <translation>Usa o idioma CODE: de, en, es, fr, nl ou pt_BR (padrão: o da área de trabalho).</translation>
    </message>
    <message>
        <source>Open a session: its start values, model, run length, kept runs, data and fit; the other options change them. Given alone, or as FILE.veltrane, it opens in the window.</source>
        <translation>Abre uma sessão: seus valores iniciais, modelo, duração, simulações guardadas, dados e ajuste; as outras opções os alteram. Se for a única opção, ou se dada como FILE.veltrane, a sessão abre na janela.</translation>
    </message>
    <message>
        <source>Foxes at the start, 0 to 2000 (default 200).</source>
        <translation>Raposas no início, de 0 a 2000 (padrão 200).</translation>
    </message>
    <message>
        <source>Rabbits at the start, 0 to 900000 (default 90000).</source>
        <translation>Coelhos no início, de 0 a 900000 (padrão 90000).</translation>
    </message>
    <message>
        <source>Steps to run, 0 to 32000 (default 32000, a full run).</source>
        <translation>Passos a simular, de 0 a 32000 (padrão 32000, uma simulação completa).</translation>
    </message>
    <message>
        <source>How each step is computed: euler (the default), semi-implicit, heun, rk4 or rk45.</source>
        <translation>Como cada passo é calculado: euler (o padrão), semi-implicit, heun, rk4 ou rk45.</translation>
    </message>
    <message>
        <source>Time units per step, 0.001 to 50 (default 5).</source>
        <translation>Unidades de tempo por passo, de 0.001 a 50 (padrão 5).</translation>
    </message>
    <message>
        <source>a width from 0.001 to 50 time units</source>
        <translation>um tamanho de 0.001 a 50 unidades de tempo</translation>
    </message>
    <message>
        <source>Relative tolerance of rk45, 1e-14 to 1e-2 (default 1e-10).</source>
        <translation>Tolerância relativa do rk45, de 1e-14 a 1e-2 (padrão 1e-10).</translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation>uma tolerância de 1e-14 a 1e-2</translation>
    </message>
    <message>
        <source>Save the numbers: .csv as CSV, others tab-separated.</source>
        <translation>Salva os números: .csv como CSV, os demais separados por tabulação.</translation>
    </message>
    <message>
        <source>Save the graph; the extension chooses the format.</source>
        <translation>Salva o gráfico; a extensão define o formato.</translation>
    </message>
    <message>
        <source>Save the phase plane, in any graph format.</source>
        <translation>Salva o plano de fase, em qualquer formato de gráfico.</translation>
    </message>
    <message>
        <source>Save the time plot, in any graph format.</source>
        <translation>Salva o gráfico temporal, em qualquer formato de gráfico.</translation>
    </message>
    <message>
        <source>Print the run&apos;s figures, one key: value a line.</source>
        <translation>Imprime os indicadores da simulação, um par chave: valor por linha.</translation>
    </message>
    <message>
        <source>Counts of prey and predator over time: a CSV or TSV file, or lynx-hare for the built-in series; phase planes and time plots show them over the run.</source>
        <translation>Contagens de presa e predador ao longo do tempo: um arquivo CSV ou TSV, ou lynx-hare para a série embutida; planos de fase e gráficos temporais as mostram sobre a simulação.</translation>
    </message>
    <message>
        <source>Fit as --fit does, on the counts instead of their logarithms.</source>
        <translation>Ajusta como --fit, sobre as contagens em vez de seus logaritmos.</translation>
    </message>
    <message>
        <source>Fit as --fit does, the start values held at the first counts.</source>
        <translation>Ajusta como --fit, com os valores iniciais fixados nas primeiras contagens.</translation>
    </message>
    <message>
        <source>Instead of one run, a run for each of COUNT values of NAME (rabbits, foxes, a, b, c, d, step or tolerance) from FROM to TO; log:FROM for logarithmic spacing. Several make a grid, the first varying slowest.</source>
        <translation>Em vez de uma simulação, uma para cada um dos COUNT valores de NAME (rabbits, foxes, a, b, c, d, step ou tolerance) de FROM a TO; log:FROM para espaçamento logarítmico. Várias formam uma grade, a primeira variando mais devagar.</translation>
    </message>
    <message>
        <source>Save the sweep&apos;s figures, one CSV line per run.</source>
        <translation>Salva os indicadores da varredura, uma linha CSV por simulação.</translation>
    </message>
    <message>
        <source>Threads for the sweep&apos;s runs (default: one per core).</source>
        <translation>Threads para as simulações da varredura (padrão: uma por núcleo).</translation>
    </message>
    <message>
        <source>Only the K-th of N equal parts of the sweep&apos;s runs; the parts&apos; tables put together in order make the whole table.</source>
        <translation>Apenas a K-ésima de N partes iguais das simulações da varredura; as tabelas das partes, juntadas em ordem, formam a tabela inteira.</translation>
    </message>
    <message>
        <source>Only one file can go to standard output.</source>
        <translation>Apenas um arquivo pode ir para a saída padrão.</translation>
    </message>
    <message>
        <source>Needs --data, the counts to fit.</source>
        <translation>Requer --data, as contagens a ajustar.</translation>
    </message>
    <message>
        <source>Only one session opens at a time.</source>
        <translation>Só se abre uma sessão por vez.</translation>
    </message>
    <message>
        <source>Given more than once.</source>
        <translation>Informada mais de uma vez.</translation>
    </message>
    <message>
        <source>Not an option; options begin with &quot;--&quot;, sessions end in &quot;%1&quot;.</source>
        <translation>Não é uma opção; opções começam com &quot;--&quot;, sessões terminam em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option; see veltrane --help.</source>
        <translation>Opção desconhecida; veja veltrane --help.</translation>
    </message>
    <message>
        <source>Needs a value: %1.</source>
        <translation>Requer um valor: %1.</translation>
    </message>
    <message>
        <source>Takes no value.</source>
        <translation>Não aceita valor.</translation>
    </message>
    <message>
        <source>Usage: veltrane [OPTION]... [FILE.veltrane]
</source>
        <translation>Uso: veltrane [OPTION]... [FILE.veltrane]
</translation>
    </message>
    <message>
        <source>Runs the foxes and rabbits without a window and saves the numbers, the graph, the pictures and a report. Without arguments, or with only a session and a language, the window opens.</source>
        <translation>Simula as raposas e os coelhos sem janela e salva os números, o gráfico, as imagens e um relatório. Sem argumentos, ou só com uma sessão e um idioma, abre a janela.</translation>
    </message>
    <message>
        <source>The model: dR/dt = a R - b R F, dF/dt = c R F - d F for R rabbits and F foxes, advanced in steps of a width by a method; without options, the program&apos;s own system in explicit Euler steps of 5 time units.</source>
        <translation>O modelo: dR/dt = a R - b R F, dF/dt = c R F - d F para R coelhos e F raposas, avançado por um método em passos de certo tamanho; sem opções, o sistema próprio do programa, em passos de Euler explícito de 5 unidades de tempo.</translation>
    </message>
    <message>
        <source>Graph files: </source>
        <translation>Arquivos de gráfico: </translation>
    </message>
    <message>
        <source>. A file named - goes to standard output (a table tab-separated, a picture as PNG); -.EXT in EXT&apos;s format.</source>
        <translation>. Um arquivo chamado - vai para a saída padrão (uma tabela separada por tabulação, uma imagem como PNG); -.EXT, no formato EXT.</translation>
    </message>
    <message>
        <source>

Options:
</source>
        <translation>

Opções:
</translation>
    </message>
    <message>
        <source>
Exit status: 0 when every file was written, 1 when one could not be,
2 for a command line it does not understand or data it cannot read
(nothing is then written).
</source>
        <translation>
Status de saída: 0 se todos os arquivos foram gravados, 1 se algum não pôde ser,
2 para uma linha de comando que não entende ou dados que não consegue ler
(e então nada é gravado).
</translation>
    </message>
    <message>
        <source>Sweeps %1 or %2, not %3.</source>
        <translation>Varre %1 ou %2, não %3.</translation>
    </message>
    <message>
        <source>Takes for %1 %2, not %3.</source>
        <translation>Para %1, aceita %2, não %3.</translation>
    </message>
    <message>
        <source>Takes log spacing between values above 0, not %1.</source>
        <translation>Aceita espaçamento logarítmico entre valores acima de 0, não %1.</translation>
    </message>
    <message>
        <source>Takes a COUNT from 1 to %1, not %2.</source>
        <translation>Aceita um COUNT de 1 a %1, não %2.</translation>
    </message>
    <message>
        <source>Cannot go with --sweep, which writes its table alone.</source>
        <translation>Não pode ser usada com --sweep, que grava apenas a sua tabela.</translation>
    </message>
    <message>
        <source>Takes NAME=FROM:TO:COUNT or NAME=log:FROM:TO:COUNT, not %1.</source>
        <translation>Aceita NAME=FROM:TO:COUNT ou NAME=log:FROM:TO:COUNT, não %1.</translation>
    </message>
    <message>
        <source>Sweeps %1 more than once.</source>
        <translation>Varre %1 mais de uma vez.</translation>
    </message>
    <message>
        <source>Makes %1 runs; a sweep makes at most %2.</source>
        <translation>Faz %1 simulações; uma varredura faz no máximo %2.</translation>
    </message>
    <message>
        <source>Takes K/N, part K of N parts with K from 1 to N, not %1.</source>
        <translation>Aceita K/N, a parte K de N partes, com K de 1 a N, não %1.</translation>
    </message>
    <message>
        <source>Takes a whole number from 1 to %1, not %2.</source>
        <translation>Aceita um número inteiro de 1 a %1, não %2.</translation>
    </message>
    <message>
        <source>Needs --sweep to say which runs to make.</source>
        <translation>Requer --sweep para dizer quais simulações fazer.</translation>
    </message>
    <message>
        <source>Works only with --sweep.</source>
        <translation>Só funciona com --sweep.</translation>
    </message>
    <message>
        <source>Needs --sweep-table FILE for its rows.</source>
        <translation>Requer --sweep-table FILE para suas linhas.</translation>
    </message>
    <message>
        <source>a number from 0 to 1e300</source>
        <translation>um número de 0 a 1e300</translation>
    </message>
    <message>
        <source>Holds a line break, a tab or another control character, which a file name cannot hold.</source>
        <translation>Contém uma quebra de linha, uma tabulação ou outro caractere de controle, que um nome de arquivo não pode conter.</translation>
    </message>
    <message>
        <source>Has a file or folder name longer than the %1 bytes the system takes.</source>
        <translation>Contém um nome de arquivo ou pasta mais longo que os %1 bytes que o sistema aceita.</translation>
    </message>
    <message>
        <source>Is longer than the %1 bytes the system takes for a path.</source>
        <translation>É mais longo que os %1 bytes que o sistema aceita para um caminho.</translation>
    </message>
    <message>
        <source>The run left the range at step %1 (time %2): %3; what is written ends at step %4.</source>
        <translation>A simulação saiu do intervalo válido no passo %1 (tempo %2): %3; o que é gravado termina no passo %4.</translation>
    </message>
    <message>
        <source>Takes a name of 1 to %1 characters on one line, not %2.</source>
        <translation>Aceita um nome de 1 a %1 caracteres em uma linha, não %2.</translation>
    </message>
    <message>
        <source>What the model&apos;s time counts in, as the axes and figures name it (default: time units); with --fit, the data&apos;s unit unless this names one.</source>
        <translation>A unidade em que o tempo do modelo é contado, como os eixos e os indicadores a nomeiam (padrão: unidades de tempo); com --fit, a dos dados, a menos que esta opção nomeie uma.</translation>
    </message>
    <message>
        <source>Takes %1 or %2, separated by commas, not %3.</source>
        <translation>Aceita %1 ou %2, separados por vírgulas, não %3.</translation>
    </message>
    <message>
        <source>Save a report of the run as a PDF: the model, the pictures, the figures of the runs they show, the fit and a session&apos;s sweep.</source>
        <translation>Salvar um relatório da simulação em PDF: o modelo, as imagens, os indicadores das simulações que elas mostram, o ajuste e a varredura de uma sessão.</translation>
    </message>
    <message>
        <source>What each report holds after the model: any of pictures, runs (the runs the pictures show, with their figures), fit and sweep (a session&apos;s), separated by commas (default: all); a part with nothing to show is left out.</source>
        <translation>O que cada relatório contém após o modelo: qualquer um de pictures (imagens), runs (as simulações que as imagens mostram, com seus indicadores), fit (ajuste) e sweep (a varredura de uma sessão), separados por vírgulas (padrão: todos); uma parte sem nada a mostrar é omitida.</translation>
    </message>
    <message>
        <source>Works only with --report.</source>
        <translation>Só funciona com --report.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 has no parameter %2; its parameters are %3.</source>
        <translation>%1 não tem o parâmetro %2; seus parâmetros são %3.</translation>
    </message>
    <message>
        <source>a finite number above 0</source>
        <translation>um número finito maior que 0</translation>
    </message>
    <message>
        <source>Takes SYMBOL=VALUE, not %1.</source>
        <translation>Espera SÍMBOLO=VALOR, não %1.</translation>
    </message>
    <message>
        <source>The model to run: lotka-volterra (the default), logistic-prey, rosenzweig-macarthur, holling-iii, beddington-deangelis or leslie-gower, with its own defaults; see --list-models.</source>
        <translation>O modelo a executar: lotka-volterra (o padrão), logistic-prey, rosenzweig-macarthur, holling-iii, beddington-deangelis ou leslie-gower, com seus próprios valores padrão; veja --list-models.</translation>
    </message>
    <message>
        <source>Set a parameter of the model by its symbol, as --list-models names them (--set K=500000).</source>
        <translation>Define um parâmetro do modelo pelo seu símbolo, como --list-models os nomeia (--set K=500000).</translation>
    </message>
    <message>
        <source>List the models with their equations, parameters and defaults, and exit.</source>
        <translation>Lista os modelos com suas equações, parâmetros e valores padrão, e sai.</translation>
    </message>
    <message>
        <source>Fit the model&apos;s parameters and the start values to the data, print them, then run the fitted model over the data&apos;s span, by rk45 at the data&apos;s spacing or finer, unless --method, --step or --steps say otherwise.</source>
        <translation>Ajustar os parâmetros do modelo e os valores iniciais aos dados, exibi-los e então simular o modelo ajustado ao longo do intervalo dos dados, com rk45 no espaçamento dos dados ou mais fino, a menos que --method, --step ou --steps digam outra coisa.</translation>
    </message>
    <message>
        <source>Fit as --fit does, the values LIST names held as given: parameters of the model by their symbols, rabbits and foxes for the start values, separated by commas.</source>
        <translation>Ajustar como --fit, com os valores que LIST nomeia mantidos como dados: parâmetros do modelo por seus símbolos, rabbits e foxes para os valores iniciais, separados por vírgulas.</translation>
    </message>
</context>
<context>
    <name>DataPanel</name>
    <message>
        <source>%1: %2 points from %3 to %4 (%5)</source>
        <translation>%1: %2 pontos de %3 a %4 (%5)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Open Data</source>
        <translation>Abrir dados</translation>
    </message>
    <message>
        <source>Data files (*.csv *.tsv *.txt)</source>
        <translation>Arquivos de dados (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>&amp;Open Data…</source>
        <translation>&amp;Abrir dados…</translation>
    </message>
    <message>
        <source>Counts of prey and predator over time, shown over the runs and fitted to: a built-in series or a CSV or TSV file</source>
        <translation>Contagens de presa e predador ao longo do tempo, exibidas sobre as simulações e usadas no ajuste: uma série embutida ou um arquivo CSV ou TSV</translation>
    </message>
    <message>
        <source>From a &amp;file…</source>
        <translation>De um &amp;arquivo…</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>L&amp;impar</translation>
    </message>
    <message>
        <source>Let the data go</source>
        <translation>Descarta os dados</translation>
    </message>
    <message>
        <source>No data: open a series to show it over the runs and fit the model to it.</source>
        <translation>Sem dados: abra uma série para exibi-la sobre as simulações e ajustar o modelo a ela.</translation>
    </message>
</context>
<context>
    <name>DataSeries</name>
    <message>
        <source>Lynx and hare, 1900–1920</source>
        <translation>Lince e lebre, 1900–1920</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>coelho</translation>
    </message>
    <message>
        <source>rabbits</source>
        <translation>coelhos</translation>
    </message>
    <message>
        <source>hare</source>
        <translation>lebre</translation>
    </message>
    <message>
        <source>hares</source>
        <translation>lebres</translation>
    </message>
    <message>
        <source>prey</source>
        <translation>presa</translation>
    </message>
    <message>
        <source>fox</source>
        <translation>raposa</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>raposas</translation>
    </message>
    <message>
        <source>lynx</source>
        <translation>lince</translation>
    </message>
    <message>
        <source>predator</source>
        <translation>predador</translation>
    </message>
    <message>
        <source>predators</source>
        <translation>predadores</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unidades de tempo</translation>
    </message>
    <message>
        <source>thousands of pelts</source>
        <translation>milhares de peles</translation>
    </message>
    <message>
        <source>time unit</source>
        <translation>unidade de tempo</translation>
    </message>
    <message>
        <source>year</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mês</translation>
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
        <translation>dias</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dia</translation>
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
        <translation>gerações</translation>
    </message>
    <message>
        <source>generation</source>
        <translation>geração</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>That name is a pipe, not a file</source>
        <translation>Esse nome é um pipe, não um arquivo</translation>
    </message>
    <message>
        <source>That name is a socket, not a file</source>
        <translation>Esse nome é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>Is closed</source>
        <translation>Está fechada</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Erro de verificação de intervalo</translation>
    </message>
    <message>
        <source>No folder can keep the old contents while the file is rewritten</source>
        <translation>Nenhuma pasta pode guardar o conteúdo antigo enquanto o arquivo é reescrito</translation>
    </message>
</context>
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>As fast as possible</source>
        <translation>O mais rápido possível</translation>
    </message>
    <message>
        <source>Full run in 10 seconds</source>
        <translation>Simulação completa em 10 segundos</translation>
    </message>
    <message>
        <source>Full run in 30 seconds</source>
        <translation>Simulação completa em 30 segundos</translation>
    </message>
    <message>
        <source>Full run in 60 seconds</source>
        <translation>Simulação completa em 60 segundos</translation>
    </message>
    <message>
        <source>Veltrane Explorer</source>
        <translation>Explorador do Veltrane</translation>
    </message>
    <message>
        <source>Run speed</source>
        <translation>Velocidade da simulação</translation>
    </message>
    <message>
        <source>How fast the main window&apos;s run goes: at once, or slow enough to watch and pause</source>
        <translation>Com que rapidez avança a simulação da janela principal: de uma vez ou devagar o bastante para acompanhar e pausar</translation>
    </message>
    <message>
        <source>Run s&amp;peed</source>
        <translation>&amp;Velocidade da simulação</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Visualizações</translation>
    </message>
    <message>
        <source>&amp;Runs</source>
        <translation>&amp;Simulações</translation>
    </message>
    <message>
        <source>S&amp;weep</source>
        <translation>Va&amp;rredura</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Um passo</translation>
    </message>
    <message>
        <source>Advance the main window&apos;s run by one step, pausing it if it goes on, and show the step in the phase plane as an arrow along the tangent at its start: the step explicit Euler takes</source>
        <translation>Avançar um passo a simulação da janela principal, pausando-a se estiver em andamento, e mostrar o passo no plano de fase como uma seta ao longo da tangente no seu início: o passo que o Euler explícito dá</translation>
    </message>
</context>
<context>
    <name>FitPanel</name>
    <message>
        <source>start rabbits</source>
        <translation>coelhos iniciais</translation>
    </message>
    <message>
        <source>The prey at the first time, ± its standard error</source>
        <translation>A presa no primeiro instante, ± seu erro padrão</translation>
    </message>
    <message>
        <source>start foxes</source>
        <translation>raposas iniciais</translation>
    </message>
    <message>
        <source>The predator at the first time, ± its standard error</source>
        <translation>O predador no primeiro instante, ± seu erro padrão</translation>
    </message>
    <message>
        <source>sum of squares</source>
        <translation>soma dos quadrados</translation>
    </message>
    <message>
        <source>Of the differences between model and counts, on the scale fitted</source>
        <translation>Das diferenças entre o modelo e as contagens, na escala ajustada</translation>
    </message>
    <message>
        <source>R² rabbits</source>
        <translation>R² coelhos</translation>
    </message>
    <message>
        <source>How much of the prey&apos;s variation the model explains, up to 1</source>
        <translation>Quanto da variação da presa o modelo explica, até 1</translation>
    </message>
    <message>
        <source>R² foxes</source>
        <translation>R² raposas</translation>
    </message>
    <message>
        <source>How much of the predator&apos;s variation the model explains, up to 1</source>
        <translation>Quanto da variação do predador o modelo explica, até 1</translation>
    </message>
    <message>
        <source>iterations</source>
        <translation>iterações</translation>
    </message>
    <message>
        <source>The solver&apos;s iterations</source>
        <translation>As iterações do otimizador</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>veredito</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Plain s&amp;quares</source>
        <translation>&amp;Quadrados em escala linear</translation>
    </message>
    <message>
        <source>Fit the counts themselves, which weighs the large counts more, instead of their logarithms</source>
        <translation>Ajusta as próprias contagens, o que dá mais peso às contagens grandes, em vez de seus logaritmos</translation>
    </message>
    <message>
        <source>Start values fi&amp;xed to the first row</source>
        <translation>Valores iniciais fixos na primeira lin&amp;ha</translation>
    </message>
    <message>
        <source>Hold the start values at the first row&apos;s counts and fit the coefficients alone</source>
        <translation>Fixa os valores iniciais nas contagens da primeira linha e ajusta só os coeficientes</translation>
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
        <translation>Interrompe o ajuste</translation>
    </message>
    <message>
        <source>Use T&amp;hese</source>
        <translation>Usar &amp;estes</translation>
    </message>
    <message>
        <source>Fit under way</source>
        <translation>Ajuste em andamento</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Ajustado</translation>
    </message>
    <message>
        <source>Value ± standard error</source>
        <translation>Valor ± erro padrão</translation>
    </message>
    <message>
        <source>Fit result</source>
        <translation>Resultado do ajuste</translation>
    </message>
    <message>
        <source>Open data to fit the model to.</source>
        <translation>Abra dados para ajustar o modelo a eles.</translation>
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
        <translation>Ajustando… iteração %1, soma dos quadrados %2</translation>
    </message>
    <message>
        <source>The fit was cancelled; nothing changed.</source>
        <translation>O ajuste foi cancelado; nada mudou.</translation>
    </message>
    <message>
        <source>The fit did not converge: </source>
        <translation>O ajuste não convergiu: </translation>
    </message>
    <message>
        <source> Nothing changed.</source>
        <translation> Nada mudou.</translation>
    </message>
    <message>
        <source>Converged after 1 iteration.</source>
        <translation>Convergiu após 1 iteração.</translation>
    </message>
    <message>
        <source>Converged after %1 iterations.</source>
        <translation>Convergiu após %1 iterações.</translation>
    </message>
    <message>
        <source>Use These set the adaptive method and steps of %1 %2, as the data call for.</source>
        <translation>“Usar estes” definiu o método adaptativo e passos de %1 %2, como os dados pedem.</translation>
    </message>
    <message>
        <source>Use These set the adaptive method; the step chosen stays.</source>
        <translation>“Usar estes” definiu o método adaptativo; o passo escolhido permanece.</translation>
    </message>
    <message>
        <source>Use These set steps of %1 %2; the method chosen stays.</source>
        <translation>“Usar estes” definiu passos de %1 %2; o método escolhido permanece.</translation>
    </message>
    <message>
        <source>The method and step chosen stay.</source>
        <translation>O método e o passo escolhidos permanecem.</translation>
    </message>
    <message>
        <source>A full run of %1 steps covers %2 %3, the data&apos;s %4 and more.</source>
        <translation>Uma simulação completa de %1 passos cobre %2 %3, os %4 dos dados e mais.</translation>
    </message>
    <message>
        <source>A full run of %1 steps covers %2 %3, short of the data&apos;s %4: a wider step covers them.</source>
        <translation>Uma simulação completa de %1 passos cobre %2 %3, menos que os %4 dos dados: um passo maior os cobre.</translation>
    </message>
    <message>
        <source>Make the fitted coefficients the model and the fitted start values the window&apos;s, and keep a run of them. A method and step still the program&apos;s own become the adaptive method in steps a full run of which covers the data; chosen ones stay.</source>
        <translation>Tornar os coeficientes ajustados o modelo e os valores iniciais ajustados os da janela, e guardar uma simulação com eles. Um método e um passo que ainda são os do programa passam a ser o método adaptativo, em passos com os quais uma simulação completa cobre os dados; os escolhidos permanecem.</translation>
    </message>
    <message>
        <source>The fit stopped on an error; nothing changed.</source>
        <translation>O ajuste parou por um erro; nada mudou.</translation>
    </message>
    <message>
        <source>How the solver ended, in its own words in the hint</source>
        <translation>Como o otimizador terminou; nas palavras dele na dica</translation>
    </message>
    <message>
        <source>&amp;Copy Exact Values</source>
        <translation>&amp;Copiar os valores exatos</translation>
    </message>
    <message>
        <source>Fit the model&apos;s parameters not held and the start values to the data by least squares, while the windows go on</source>
        <translation>Ajustar aos dados os parâmetros do modelo não mantidos e os valores iniciais por mínimos quadrados, enquanto as janelas continuam disponíveis</translation>
    </message>
    <message>
        <source>A parameter checked is held at the model&apos;s value, not fitted</source>
        <translation>Um parâmetro marcado é mantido no valor do modelo, sem ser ajustado</translation>
    </message>
    <message>
        <source>%1, ± its standard error</source>
        <translation>%1, ± seu erro padrão</translation>
    </message>
</context>
<context>
    <name>FitVerdict</name>
    <message>
        <source>Settled: a further step lowers the sum of squares by next to nothing.</source>
        <translation>Estabilizado: mais um passo quase não reduz a soma dos quadrados.</translation>
    </message>
    <message>
        <source>Settled at a minimum: no small change of the values lowers the sum of squares.</source>
        <translation>Estabilizado em um mínimo: nenhuma pequena mudança dos valores reduz a soma dos quadrados.</translation>
    </message>
    <message>
        <source>Settled: a further step changes the fitted values by next to nothing.</source>
        <translation>Estabilizado: mais um passo quase não muda os valores ajustados.</translation>
    </message>
    <message>
        <source>The solver reached its limit of iterations before the values settled.</source>
        <translation>O otimizador atingiu seu limite de iterações antes que os valores se estabilizassem.</translation>
    </message>
    <message>
        <source>The fit was stopped before it settled.</source>
        <translation>O ajuste foi interrompido antes de se estabilizar.</translation>
    </message>
    <message>
        <source>The model could not be computed at the values the solver tried.</source>
        <translation>Não foi possível calcular o modelo com os valores que o otimizador tentou.</translation>
    </message>
    <message>
        <source>The fit&apos;s solver cannot be loaded: %1</source>
        <translation>Não é possível carregar o otimizador do ajuste: %1</translation>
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
        <translation>um nome sem extensão</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; file</source>
        <translation>um arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The graph cannot be saved as %1. Choose a name ending in %2</source>
        <translation>O gráfico não pode ser salvo como %1. Escolha um nome terminado em %2</translation>
    </message>
</context>
<context>
    <name>GraphFormats</name>
    <message>
        <source>Enhanced Metafile (*.emf)</source>
        <translation>Metarquivo aprimorado (*.emf)</translation>
    </message>
    <message>
        <source>Metafile (*.wmf)</source>
        <translation>Metarquivo (*.wmf)</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Arquivo de imagem JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>CompuServe GIF Image (*.gif)</source>
        <translation>Imagem GIF CompuServe (*.gif)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>GraphMenu</name>
    <message>
        <source>Copy &amp;Graph</source>
        <translation>Copiar &amp;gráfico</translation>
    </message>
    <message>
        <source>Copy &amp;Numbers</source>
        <translation>Copiar &amp;números</translation>
    </message>
    <message>
        <source>&amp;Save Numbers…</source>
        <translation>&amp;Salvar números…</translation>
    </message>
    <message>
        <source>Save Gr&amp;aph…</source>
        <translation>S&amp;alvar gráfico…</translation>
    </message>
    <message>
        <source>Ex&amp;plorer</source>
        <translation>Ex&amp;plorador</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tela cheia</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Veltrane Help</source>
        <translation>Ajuda do Veltrane</translation>
    </message>
</context>
<context>
    <name>KeptRunLabel</name>
    <message>
        <source>, tolerance %1</source>
        <translation>, tolerância %1</translation>
    </message>
    <message>
        <source>%1, step %2, %3 rabbits, %4 foxes</source>
        <translation>%1, passo %2, %3 coelhos, %4 raposas</translation>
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
        <translation>Simulações guardadas</translation>
    </message>
    <message>
        <source>Save Runs</source>
        <translation>Salvar simulações</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulação</translation>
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
        <translation>Período exato</translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation>Variação com meio passo</translation>
    </message>
    <message>
        <source>&amp;Run Now</source>
        <translation>Simular a&amp;gora</translation>
    </message>
    <message>
        <source>A full run from the main window&apos;s start values with this model, at once, kept here</source>
        <translation>Uma simulação completa a partir dos valores iniciais da janela principal com este modelo, de uma vez, guardada aqui</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Remove the chosen run</source>
        <translation>Remove a simulação escolhida</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Remove every kept run</source>
        <translation>Remove todas as simulações guardadas</translation>
    </message>
    <message>
        <source>Save R&amp;uns…</source>
        <translation>Salvar sim&amp;ulações…</translation>
    </message>
    <message>
        <source>Save every kept run as one CSV table</source>
        <translation>Salva todas as simulações guardadas em uma única tabela CSV</translation>
    </message>
    <message>
        <source>Left the range at step %1, time %2: %3.</source>
        <translation>Saiu do intervalo válido no passo %1, tempo %2: %3.</translation>
    </message>
    <message>
        <source>Every run that ends, or is left after a step, is kept here, up to 12. A tick shows it in the pictures. Drift: how much the orbit grew. Half-step change: how far the run&apos;s end moves when the step is halved; small means the step is small enough. A double click, F2 or the list&apos;s menu gives the chosen run a name of your own.</source>
        <translation>Toda simulação que termina, ou que é abandonada depois de ao menos um passo, fica guardada aqui, até 12. Marcada, ela aparece nas imagens. Deriva: quanto a órbita cresceu. Variação com meio passo: quanto o fim da simulação se desloca quando o passo é reduzido à metade; um valor pequeno indica que o passo é pequeno o bastante. Um clique duplo, F2 ou o menu da lista dá à simulação escolhida um nome próprio.</translation>
    </message>
    <message>
        <source>&amp;Name…</source>
        <translation>&amp;Nomear…</translation>
    </message>
    <message>
        <source>Name a Run</source>
        <translation>Nomear uma simulação</translation>
    </message>
    <message>
        <source>A name for run #%1, or none:</source>
        <translation>Um nome para a simulação #%1, ou nenhum:</translation>
    </message>
</context>
<context>
    <name>LabFilesPanel</name>
    <message>
        <source>Veltrane session (*%1)</source>
        <translation>Sessão do Veltrane (*%1)</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Abrir sessão</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Salvar sessão</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Open Sess&amp;ion…</source>
        <translation>Abrir sessã&amp;o…</translation>
    </message>
    <message>
        <source>Bring back a saved session: the model, the start values, the kept runs, the data and the fit</source>
        <translation>Recupera uma sessão salva: o modelo, os valores iniciais, as simulações guardadas, os dados e o ajuste</translation>
    </message>
    <message>
        <source>Sa&amp;ve Session…</source>
        <translation>Sal&amp;var sessão…</translation>
    </message>
    <message>
        <source>Save this session&apos;s work to open again or send on</source>
        <translation>Salva o trabalho desta sessão para abrir de novo ou enviar a alguém</translation>
    </message>
    <message>
        <source>What the model is and how to read the figures (F1)</source>
        <translation>O que é o modelo e como ler os indicadores (F1)</translation>
    </message>
    <message>
        <source>Save Rep&amp;ort…</source>
        <translation>Salvar rela&amp;tório…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Opening the session was cancelled; the lab is as it was.</source>
        <translation>A abertura da sessão foi cancelada; o laboratório continua como estava.</translation>
    </message>
    <message>
        <source>A PDF to hand in: the model, then the parts you choose of the pictures, the runs shown with their figures, the fit and the sweep</source>
        <translation>Um PDF para entregar: o modelo e depois as partes que você escolher entre as imagens, as simulações mostradas com seus indicadores, o ajuste e a varredura</translation>
    </message>
</context>
<context>
    <name>LabReportText</name>
    <message>
        <source>In the window, at step %1: %2</source>
        <translation>Na janela, no passo %1: %2</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Cycles from the defaults</source>
        <translation>Ciclos com os valores padrão</translation>
    </message>
    <message>
        <source>Foxes eat rabbits and multiply until the rabbits run short, then starve: both rise and fall in cycles, the foxes behind. The run circles the equilibrium anticlockwise; explicit Euler&apos;s orbit slowly grows (the drift).</source>
        <translation>As raposas comem coelhos e se multiplicam até os coelhos escassearem, e então passam fome: ambos sobem e descem em ciclos, as raposas com atraso. A simulação circula o equilíbrio no sentido anti-horário; a órbita do Euler explícito cresce devagar (a deriva).</translation>
    </message>
    <message>
        <source>No foxes</source>
        <translation>Sem raposas</translation>
    </message>
    <message>
        <source>Nothing holds the rabbits back: they multiply by e every 1/a, 15000 time units, without end. Foxes that have died out do not come back.</source>
        <translation>Nada segura os coelhos: eles se multiplicam por e a cada 1/a, 15000 unidades de tempo, sem fim. Raposas extintas não voltam.</translation>
    </message>
    <message>
        <source>Near the equilibrium</source>
        <translation>Perto do equilíbrio</translation>
    </message>
    <message>
        <source>Close to the equilibrium the orbit is a small ellipse, one turn of which takes about the small-oscillation period, 2π/√(ad). Orbits farther out take longer.</source>
        <translation>Perto do equilíbrio a órbita é uma pequena elipse, cuja volta leva cerca do período de pequenas oscilações, 2π/√(ad). Órbitas mais afastadas levam mais tempo.</translation>
    </message>
    <message>
        <source>Euler against RK4 at a large step</source>
        <translation>Euler contra RK4 com passo grande</translation>
    </message>
    <message>
        <source>Explicit Euler, the run, goes along the tangent at each step&apos;s start and spirals outward; RK4, kept beside it, keeps to the true orbit. Step through the run to see each step&apos;s arrow along the tangent.</source>
        <translation>O Euler explícito, a simulação, segue a tangente no início de cada passo e se afasta em espiral; o RK4, guardado ao lado, fica na órbita exata. Avance passo a passo para ver a seta de cada passo ao longo da tangente.</translation>
    </message>
    <message>
        <source>The lynx and hare pelts, fitted</source>
        <translation>As peles de lince e lebre, ajustadas</translation>
    </message>
    <message>
        <source>Hare and lynx pelts traded each year, and the model fitted to them by least squares, each value with its standard error. The fitted run follows the counts&apos; rise and fall, not every peak.</source>
        <translation>Peles de lebre e lince comercializadas a cada ano, e o modelo ajustado a elas por mínimos quadrados, cada valor com seu erro padrão. A simulação ajustada acompanha a subida e a descida das contagens, não cada pico.</translation>
    </message>
    <message>
        <source>the model fitted to the data and its fit used, as Fit and Use These do</source>
        <translation>o modelo ajustado aos dados e seu ajuste usado, como fazem “Ajustar” e “Usar estes”</translation>
    </message>
    <message>
        <source>%1, and a run by %2 kept beside it</source>
        <translation>%1, e uma simulação por %2 guardada ao lado</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 passos</translation>
    </message>
    <message>
        <source>to time %1</source>
        <translation>até o tempo %1</translation>
    </message>
    <message>
        <source>from the fitted start values</source>
        <translation>a partir dos valores iniciais ajustados</translation>
    </message>
    <message>
        <source>from %1 rabbits and %2 foxes</source>
        <translation>a partir de %1 coelhos e %2 raposas</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>sem dados</translation>
    </message>
    <message>
        <source>Sets: %1; %2; %3; %4.</source>
        <translation>Define: %1; %2; %3; %4.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Veltrane (model changed)</source>
        <translation>Veltrane (modelo alterado)</translation>
    </message>
    <message>
        <source>Save Numbers</source>
        <translation>Salvar números</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Arquivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Graph</source>
        <translation>Salvar gráfico</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Start with</source>
        <translation>No início</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Raposas no início</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Raposas</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Coelhos no início</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Coelhos</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start the development</source>
        <translation>Inicia a evolução das populações</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause the time</source>
        <translation>Pausa o tempo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Return to the start (t=0)</source>
        <translation>Volta ao início (t=0)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Save the numbers as a table</source>
        <translation>Salva os números como tabela</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Save the graph</source>
        <translation>Salva o gráfico</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation>Gráfico das populações</translation>
    </message>
    <message>
        <source>Rabbits in blue, in thousands on the right scale, and foxes in maroon on the left scale, from time 0 to 160000. Its menu, on a right-click or the context-menu key or Shift+F10, copies the graph or the numbers, or opens the Explorer.</source>
        <translation>Coelhos em azul, em milhares na escala da direita, e raposas em bordô na escala da esquerda, do tempo 0 a 160000. Seu menu, aberto com o botão direito, a tecla de menu de contexto ou Shift+F10, copia o gráfico ou os números, ou abre o Explorador.</translation>
    </message>
    <message>
        <source>The run left the range at step %1, time %2: %3. The read-outs show the last state in range.</source>
        <translation>A simulação saiu do intervalo válido no passo %1, tempo %2: %3. As leituras mostram o último estado dentro do intervalo.</translation>
    </message>
    <message>
        <source>The run starts from %1 foxes, which this field cannot show: it shows the nearest whole number from 0 to %2. A number typed here replaces the start value.</source>
        <translation>A simulação parte de %1 raposas, que este campo não consegue mostrar: ele mostra o número inteiro mais próximo de 0 a %2. Um número digitado aqui substitui o valor inicial.</translation>
    </message>
    <message>
        <source>The run starts from %1 rabbits, which this field cannot show: it shows the nearest whole number from 0 to %2. A number typed here replaces the start value.</source>
        <translation>A simulação parte de %1 coelhos, que este campo não consegue mostrar: ele mostra o número inteiro mais próximo de 0 a %2. Um número digitado aqui substitui o valor inicial.</translation>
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
        <translation>Euler semi-implícito (semi-implicit)</translation>
    </message>
    <message>
        <source>Heun, second order (heun)</source>
        <translation>Heun, segunda ordem (heun)</translation>
    </message>
    <message>
        <source>Runge-Kutta, fourth order (rk4)</source>
        <translation>Runge-Kutta, quarta ordem (rk4)</translation>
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
        <translation>&amp;Passo</translation>
    </message>
    <message>
        <source>Time units between two logged states, 0.001 to 50</source>
        <translation>Unidades de tempo entre dois estados registrados, de 0.001 a 50</translation>
    </message>
    <message>
        <source>Integration method</source>
        <translation>Método de integração</translation>
    </message>
    <message>
        <source>How each step is computed</source>
        <translation>Como cada passo é calculado</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Método</translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation>&amp;Tolerância</translation>
    </message>
    <message>
        <source>Relative tolerance of the adaptive method, 1e-14 to 1e-2</source>
        <translation>Tolerância relativa do método adaptativo, de 1e-14 a 1e-2</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Pa&amp;drões</translation>
    </message>
    <message>
        <source>The populations at which neither changes: d/c rabbits and a/b foxes.</source>
        <translation>As populações em que nenhuma das duas muda: d/c coelhos e a/b raposas.</translation>
    </message>
    <message>
        <source>The period of the true system&apos;s small orbits around the equilibrium, 2π/√(ad).</source>
        <translation>O período das pequenas órbitas do sistema exato em torno do equilíbrio, 2π/√(ad).</translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation>É preciso um número finito, 0 ou mais.</translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation>É preciso um passo de 0.001 a 50 unidades de tempo.</translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation>É preciso uma tolerância de 1e-14 a 1e-2.</translation>
    </message>
    <message>
        <source>Equilibrium: %1 rabbits, %2 foxes</source>
        <translation>Equilíbrio: %1 coelhos, %2 raposas</translation>
    </message>
    <message>
        <source>Equilibrium: none (a coefficient is 0)</source>
        <translation>Equilíbrio: nenhum (um coeficiente é 0)</translation>
    </message>
    <message>
        <source>Small-oscillation period: %1</source>
        <translation>Período de pequenas oscilações: %1</translation>
    </message>
    <message>
        <source>The program&apos;s own run: its coefficients, explicit Euler steps of 5 time units, and its start values, %1 rabbits and %2 foxes</source>
        <translation>A simulação própria do programa: seus coeficientes, passos de Euler explícito de 5 unidades de tempo e seus valores iniciais, %1 coelhos e %2 raposas</translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation>Valores iniciais: %1 coelhos, %2 raposas</translation>
    </message>
    <message>
        <source>The start values of every run from time 0, Run Now&apos;s and the sweeps&apos; too: set in the main window&apos;s fields, by a fit&apos;s Use These, by a run chosen from a sweep or by a session.</source>
        <translation>Os valores iniciais de toda simulação a partir do tempo 0, também os de “Simular agora” e das varreduras: definidos nos campos da janela principal, por “Usar estes” de um ajuste, por uma simulação escolhida de uma varredura ou por uma sessão.</translation>
    </message>
    <message>
        <source>Time unit</source>
        <translation>Unidade de tempo</translation>
    </message>
    <message>
        <source>What the model&apos;s time counts in, as the axes and figures name it; a fit&apos;s Use These takes the data&apos;s</source>
        <translation>A unidade em que o tempo do modelo é contado, como os eixos e os indicadores a nomeiam; “Usar estes” de um ajuste toma a dos dados</translation>
    </message>
    <message>
        <source>A name of 1 to %1 characters on one line is needed.</source>
        <translation>É preciso um nome de 1 a %1 caracteres em uma linha.</translation>
    </message>
    <message>
        <source>The steps a run from time 0 takes, and the time it ends at: the window&apos;s run, Run Now&apos;s and the sweeps&apos;.</source>
        <translation>Os passos que uma simulação dá a partir do tempo 0, e o tempo em que termina: a da janela, a de “Simular agora” e as das varreduras.</translation>
    </message>
    <message>
        <source>How long a run from time 0 goes: a number of steps, up to 32000, or an end time, which it reaches in as many steps as that takes</source>
        <translation>Quanto dura uma simulação a partir do tempo 0: um número de passos, até 32000, ou um tempo final, que ela alcança em quantos passos forem precisos</translation>
    </message>
    <message>
        <source>Run length: </source>
        <translation>Duração da simulação: </translation>
    </message>
    <message>
        <source>Run len&amp;gth</source>
        <translation>Dura&amp;ção</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>passos</translation>
    </message>
    <message>
        <source>time units</source>
        <translation>unidades de tempo</translation>
    </message>
    <message>
        <source>Run length in</source>
        <translation>Duração da simulação em</translation>
    </message>
    <message>
        <source>Steps, or an end time in time units; the run stays as long</source>
        <translation>Passos, ou um tempo final em unidades de tempo; a simulação mantém a duração</translation>
    </message>
    <message>
        <source>A whole number of steps from 1 to 32000 is needed.</source>
        <translation>É preciso um número inteiro de passos de 1 a 32000.</translation>
    </message>
    <message>
        <source>An end time above 0, up to 1600000 time units, is needed.</source>
        <translation>É preciso um tempo final acima de 0, até 1600000 unidades de tempo.</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lições</translation>
    </message>
    <message>
        <source>Textbook scenarios ready to go: each sets the model, the start values, the method and step, the run length and the data, with a note for the class</source>
        <translation>Cenários de livro didático prontos para usar: cada um define o modelo, os valores iniciais, o método e o passo, a duração da simulação e os dados, com uma nota para a turma</translation>
    </message>
    <message>
        <source>Run: %1 steps, to time %2</source>
        <translation>Simulação: %1 passos, até o tempo %2</translation>
    </message>
    <message>
        <source>, short of %1: a run holds at most %2 steps</source>
        <translation>, antes de %1: uma simulação tem no máximo %2 passos</translation>
    </message>
    <message>
        <source>Exactly %1 rabbits and %2 foxes.</source>
        <translation>Exatamente %1 coelhos e %2 raposas.</translation>
    </message>
    <message>
        <source>A finite number above 0 is needed.</source>
        <translation>É preciso um número finito maior que 0.</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>above 0</source>
        <translation>maior que 0</translation>
    </message>
    <message>
        <source>0 or more</source>
        <translation>0 ou mais</translation>
    </message>
    <message>
        <source>The model the runs integrate; choosing one gives it its own parameter values, and keeps the step, the method and the run length</source>
        <translation>O modelo que as execuções integram; escolher um dá a ele seus próprios valores de parâmetros e mantém o passo, o método e a duração da execução</translation>
    </message>
    <message>
        <source>M&amp;odel</source>
        <translation>M&amp;odelo</translation>
    </message>
    <message>
        <source>The populations at which neither changes, both above zero.</source>
        <translation>As populações em que nenhuma das duas muda, ambas acima de zero.</translation>
    </message>
    <message>
        <source>Equilibrium: none with both rabbits and foxes</source>
        <translation>Equilíbrio: nenhum com coelhos e raposas ao mesmo tempo</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>veltrane: No display found: the window needs a desktop to show on.
Without one, veltrane runs the model from its command line and saves the
numbers and pictures; see veltrane --help.
</source>
        <translation>veltrane: Nenhuma tela encontrada: a janela precisa de uma área de trabalho.
Sem ela, veltrane simula o modelo pela linha de comando e salva os números
e as imagens; veja veltrane --help.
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
        <translation>Ciclos fechados em torno do equilíbrio: cada início mantém sua própria órbita.</translation>
    </message>
    <message>
        <source>Lotka–Volterra with crowded prey</source>
        <translation>Lotka–Volterra com presas apertadas</translation>
    </message>
    <message>
        <source>Crowded prey: the cycles die down and the run spirals into a stable point.</source>
        <translation>Presas apertadas: os ciclos se amortecem e a execução espirala até um ponto estável.</translation>
    </message>
    <message>
        <source>Rosenzweig–MacArthur (Holling type II)</source>
        <translation>Rosenzweig–MacArthur (Holling tipo II)</translation>
    </message>
    <message>
        <source>Past its Hopf point (K about 792000 here): the equilibrium repels and the run settles on a limit cycle (rabbits about 90000 to 430000, foxes 3 to 770), the paradox of enrichment.</source>
        <translation>Além do seu ponto de Hopf (K perto de 792000 aqui): o equilíbrio repele e a execução se acomoda num ciclo limite (coelhos entre cerca de 90000 e 430000, raposas de 3 a 770), o paradoxo do enriquecimento.</translation>
    </message>
    <message>
        <source>Holling type III</source>
        <translation>Holling tipo III</translation>
    </message>
    <message>
        <source>The S-shaped response steadies what type II makes a cycle at the same K and h: damped cycles into a stable point.</source>
        <translation>A resposta em forma de S estabiliza o que o tipo II torna um ciclo com os mesmos K e h: ciclos amortecidos até um ponto estável.</translation>
    </message>
    <message>
        <source>Beddington–DeAngelis (predator interference)</source>
        <translation>Beddington–DeAngelis (interferência entre predadores)</translation>
    </message>
    <message>
        <source>Foxes that get in each other&apos;s way steady Rosenzweig–MacArthur&apos;s cycle at the same K and h: the run spirals into a stable point.</source>
        <translation>Raposas que atrapalham umas às outras estabilizam o ciclo de Rosenzweig–MacArthur com os mesmos K e h: a execução espirala até um ponto estável.</translation>
    </message>
    <message>
        <source>Leslie–Gower (Holling–Tanner)</source>
        <translation>Leslie–Gower (Holling–Tanner)</translation>
    </message>
    <message>
        <source>Foxes limited by the rabbits there are (q rabbits each): a stable point reached in a few damped swings.</source>
        <translation>Raposas limitadas pelos coelhos que existem (q coelhos cada): um ponto estável alcançado em poucas oscilações amortecidas.</translation>
    </message>
    <message>
        <source>attack rate</source>
        <translation>taxa de ataque</translation>
    </message>
    <message>
        <source>rabbits eaten per rabbit squared and fox, per time unit</source>
        <translation>coelhos comidos por coelho ao quadrado e raposa, por unidade de tempo</translation>
    </message>
    <message>
        <source>fox gain</source>
        <translation>ganho de raposas</translation>
    </message>
    <message>
        <source>foxes born per rabbit squared and fox, per time unit</source>
        <translation>raposas nascidas por coelho ao quadrado e raposa, por unidade de tempo</translation>
    </message>
    <message>
        <source>rabbit growth</source>
        <translation>crescimento dos coelhos</translation>
    </message>
    <message>
        <source>how fast rabbits multiply without foxes, per time unit</source>
        <translation>quão rápido os coelhos se multiplicam sem raposas, por unidade de tempo</translation>
    </message>
    <message>
        <source>rabbits eaten per rabbit and fox, per time unit</source>
        <translation>coelhos comidos por coelho e raposa, por unidade de tempo</translation>
    </message>
    <message>
        <source>foxes born per rabbit and fox, per time unit</source>
        <translation>raposas nascidas por coelho e raposa, por unidade de tempo</translation>
    </message>
    <message>
        <source>fox death</source>
        <translation>mortalidade das raposas</translation>
    </message>
    <message>
        <source>how fast foxes die without rabbits, per time unit</source>
        <translation>quão rápido as raposas morrem sem coelhos, por unidade de tempo</translation>
    </message>
    <message>
        <source>carrying capacity</source>
        <translation>capacidade de suporte</translation>
    </message>
    <message>
        <source>the most rabbits the land feeds without foxes</source>
        <translation>o máximo de coelhos que a terra alimenta sem raposas</translation>
    </message>
    <message>
        <source>handling time</source>
        <translation>tempo de manuseio</translation>
    </message>
    <message>
        <source>time units a fox spends on each rabbit caught</source>
        <translation>unidades de tempo que uma raposa gasta com cada coelho pego</translation>
    </message>
    <message>
        <source>interference</source>
        <translation>interferência</translation>
    </message>
    <message>
        <source>how much foxes get in each other&apos;s way, per fox</source>
        <translation>quanto as raposas atrapalham umas às outras, por raposa</translation>
    </message>
    <message>
        <source>fox growth</source>
        <translation>crescimento das raposas</translation>
    </message>
    <message>
        <source>how fast foxes multiply with rabbits to spare, per time unit</source>
        <translation>quão rápido as raposas se multiplicam com coelhos de sobra, por unidade de tempo</translation>
    </message>
    <message>
        <source>rabbits each fox needs</source>
        <translation>coelhos de que cada raposa precisa</translation>
    </message>
    <message>
        <source>the rabbits that keep one fox, in rabbits per fox</source>
        <translation>os coelhos que sustentam uma raposa, em coelhos por raposa</translation>
    </message>
    <message>
        <source>a, rabbit growth: %1 per time unit</source>
        <translation>a, crescimento dos coelhos: %1 por unidade de tempo</translation>
    </message>
    <message>
        <source>a, rabbit growth (per %1)</source>
        <translation>a, crescimento dos coelhos (por %1)</translation>
    </message>
    <message>
        <source>b, predation: %1 per fox and time unit</source>
        <translation>b, predação: %1 por raposa e unidade de tempo</translation>
    </message>
    <message>
        <source>b, predation (per rabbit, fox and %1)</source>
        <translation>b, predação (por coelho, raposa e %1)</translation>
    </message>
    <message>
        <source>c, fox gain: %1 per rabbit and time unit</source>
        <translation>c, ganho das raposas: %1 por coelho e unidade de tempo</translation>
    </message>
    <message>
        <source>c, fox gain (per rabbit, fox and %1)</source>
        <translation>c, ganho das raposas (por coelho, raposa e %1)</translation>
    </message>
    <message>
        <source>d, fox death: %1 per time unit</source>
        <translation>d, mortalidade das raposas: %1 por unidade de tempo</translation>
    </message>
    <message>
        <source>d, fox death (per %1)</source>
        <translation>d, mortalidade das raposas (por %1)</translation>
    </message>
    <message>
        <source>Rabbit growth a, per time unit.</source>
        <translation>Crescimento dos coelhos a, por unidade de tempo.</translation>
    </message>
    <message>
        <source>Predation b, per rabbit, fox and time unit.</source>
        <translation>Predação b, por coelho, raposa e unidade de tempo.</translation>
    </message>
    <message>
        <source>Fox gain c, per rabbit, fox and time unit.</source>
        <translation>Ganho das raposas c, por coelho, raposa e unidade de tempo.</translation>
    </message>
    <message>
        <source>Fox death d, per time unit.</source>
        <translation>Mortalidade das raposas d, por unidade de tempo.</translation>
    </message>
</context>
<context>
    <name>PhasePlaneView</name>
    <message>
        <source>Save Phase plane</source>
        <translation>Salvar plano de fase</translation>
    </message>
    <message>
        <source>Save phase plane…</source>
        <translation>Salvar plano de fase…</translation>
    </message>
    <message>
        <source>Save the phase plane</source>
        <translation>Salva o plano de fase</translation>
    </message>
    <message>
        <source>Copy phase plane</source>
        <translation>Copiar plano de fase</translation>
    </message>
    <message>
        <source>Copy the phase plane</source>
        <translation>Copia o plano de fase</translation>
    </message>
    <message>
        <source>Phase plane of the populations</source>
        <translation>Plano de fase das populações</translation>
    </message>
    <message>
        <source>&lt;p&gt;Rabbits across, foxes up. The run&apos;s orbit is black; the true system&apos;s orbit through the same start, dashed in orange, is what an exact method would follow.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Drift&lt;/b&gt;: how much the run&apos;s orbit grew over the run, in percent. The true system keeps to its orbit, so any drift is the method&apos;s.&lt;br&gt;&lt;b&gt;Measured period&lt;/b&gt;: the time between the run&apos;s last two rabbit peaks.&lt;br&gt;&lt;b&gt;True period&lt;/b&gt;: the time the true system takes once round its orbit through the start.&lt;br&gt;&lt;b&gt;Small-oscillation period&lt;/b&gt;: the period of small orbits close to the equilibrium, 2π/√(ad); larger orbits take longer.&lt;br&gt;&lt;b&gt;Half-step change&lt;/b&gt;: how far the run&apos;s end moves when the step is halved. Small means the step is small enough.&lt;br&gt;&lt;b&gt;Equilibrium&lt;/b&gt;: the populations at which neither changes.&lt;/p&gt;&lt;p&gt;Data opened in the Explorer show as crosses where both counts were observed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Coelhos na horizontal, raposas na vertical. A órbita da simulação é preta; a órbita do sistema exato pelo mesmo ponto inicial, tracejada em laranja, é a que um método exato seguiria.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Deriva&lt;/b&gt;: quanto a órbita da simulação cresceu ao longo da simulação, em porcentagem. O sistema exato se mantém em sua órbita, então toda deriva vem do método.&lt;br&gt;&lt;b&gt;Período medido&lt;/b&gt;: o tempo entre os dois últimos picos de coelhos da simulação.&lt;br&gt;&lt;b&gt;Período exato&lt;/b&gt;: o tempo que o sistema exato leva para dar uma volta em sua órbita pelo ponto inicial.&lt;br&gt;&lt;b&gt;Período de pequenas oscilações&lt;/b&gt;: o período das pequenas órbitas próximas do equilíbrio, 2π/√(ad); órbitas maiores levam mais tempo.&lt;br&gt;&lt;b&gt;Variação com meio passo&lt;/b&gt;: quanto o fim da simulação se desloca quando o passo é reduzido à metade. Um valor pequeno indica que o passo é pequeno o bastante.&lt;br&gt;&lt;b&gt;Equilíbrio&lt;/b&gt;: as populações em que nenhuma das duas muda.&lt;/p&gt;&lt;p&gt;Dados abertos no Explorador aparecem como cruzes onde as duas contagens foram observadas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rabbits across, foxes up: the run&apos;s orbit around the equilibrium, and the true system&apos;s orbit dashed.</source>
        <translation>Coelhos na horizontal, raposas na vertical: a órbita da simulação em torno do equilíbrio e, tracejada, a órbita do sistema exato.</translation>
    </message>
    <message>
        <source>The arrow: the last step along the tangent at its start, from %1 rabbits and %2 foxes to %3 and %4; the run&apos;s method reached %5 and %6.</source>
        <translation>A seta: o último passo ao longo da tangente no seu início, de %1 coelhos e %2 raposas para %3 e %4; o método da simulação chegou a %5 e %6.</translation>
    </message>
</context>
<context>
    <name>Phrase</name>
    <message>
        <source>Names the time a second time.</source>
        <translation>Designa o tempo pela segunda vez.</translation>
    </message>
    <message>
        <source>Names the prey a second time.</source>
        <translation>Designa a presa pela segunda vez.</translation>
    </message>
    <message>
        <source>Names the predator a second time.</source>
        <translation>Designa o predador pela segunda vez.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; não é um número.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number.</source>
        <translation>&quot;%1&quot; não é um número finito.</translation>
    </message>
    <message>
        <source>Needs at least three rows with a time and a count; has %1.</source>
        <translation>Requer pelo menos três linhas com um tempo e uma contagem; tem %1.</translation>
    </message>
    <message>
        <source>Needs three columns, the time, the prey and the predator, separated by commas, tabs or semicolons.</source>
        <translation>Requer três colunas, o tempo, a presa e o predador, separadas por vírgulas, tabulações ou pontos e vírgulas.</translation>
    </message>
    <message>
        <source>Has %1 columns where three are needed: the time, the prey and the predator.</source>
        <translation>Tem %1 colunas, mas são necessárias três: o tempo, a presa e o predador.</translation>
    </message>
    <message>
        <source>Has %1 fields where the first row has %2.</source>
        <translation>Tem %1 campos, enquanto a primeira linha tem %2.</translation>
    </message>
    <message>
        <source>The time is missing.</source>
        <translation>Falta o tempo.</translation>
    </message>
    <message>
        <source>The time %1 does not come after %2.</source>
        <translation>O tempo %1 não vem depois de %2.</translation>
    </message>
    <message>
        <source>The count %1 is below zero.</source>
        <translation>A contagem %1 é menor que zero.</translation>
    </message>
    <message>
        <source>The file is larger than 100 MB.</source>
        <translation>O arquivo é maior que 100 MB.</translation>
    </message>
    <message>
        <source>Text follows the closing quote.</source>
        <translation>Há texto depois das aspas de fechamento.</translation>
    </message>
    <message>
        <source>The quote is not closed.</source>
        <translation>As aspas não foram fechadas.</translation>
    </message>
    <message>
        <source>no equilibrium to measure against</source>
        <translation>sem equilíbrio como referência</translation>
    </message>
    <message>
        <source>the run ended at zero</source>
        <translation>a simulação terminou em zero</translation>
    </message>
    <message>
        <source>left the range</source>
        <translation>saiu do intervalo válido</translation>
    </message>
    <message>
        <source>no closed orbits</source>
        <translation>sem órbitas fechadas</translation>
    </message>
    <message>
        <source>rabbits at or below zero</source>
        <translation>coelhos em zero ou abaixo</translation>
    </message>
    <message>
        <source>foxes at or below zero</source>
        <translation>raposas em zero ou abaixo</translation>
    </message>
    <message>
        <source>start at the equilibrium</source>
        <translation>início no equilíbrio</translation>
    </message>
    <message>
        <source>fewer than two peaks</source>
        <translation>menos de dois picos</translation>
    </message>
    <message>
        <source>A NUL byte: the file is not text.</source>
        <translation>Um byte NUL: o arquivo não é texto.</translation>
    </message>
    <message>
        <source>Bytes that are not UTF-8 text.</source>
        <translation>Bytes que não são texto UTF-8.</translation>
    </message>
    <message>
        <source>its orbit leaves the range of numbers</source>
        <translation>sua órbita sai do intervalo dos números</translation>
    </message>
    <message>
        <source>no return found</source>
        <translation>nenhum retorno encontrado</translation>
    </message>
    <message>
        <source>a population beyond 1e300, or no number</source>
        <translation>uma população além de 1e300, ou nenhum número</translation>
    </message>
    <message>
        <source>rabbits below zero</source>
        <translation>coelhos abaixo de zero</translation>
    </message>
    <message>
        <source>foxes below zero</source>
        <translation>raposas abaixo de zero</translation>
    </message>
    <message>
        <source>the adaptive method&apos;s internal step fell below what the step&apos;s time resolves</source>
        <translation>o passo interno do método adaptativo caiu abaixo do que o tempo do passo resolve</translation>
    </message>
    <message>
        <source>the adaptive method needed more than %1 internal steps for one step</source>
        <translation>o método adaptativo precisou de mais de %1 passos internos para um passo</translation>
    </message>
    <message>
        <source>the half-step run left the range</source>
        <translation>a simulação com meio passo saiu do intervalo válido</translation>
    </message>
    <message>
        <source>while the run goes on</source>
        <translation>enquanto a simulação continua</translation>
    </message>
    <message>
        <source>The data are too few or vary too little to give a first guess.</source>
        <translation>Os dados são poucos demais ou variam pouco demais para dar uma primeira estimativa.</translation>
    </message>
    <message>
        <source>The data give a first guess with a coefficient at or below zero.</source>
        <translation>Os dados dão uma primeira estimativa com um coeficiente em zero ou abaixo.</translation>
    </message>
    <message>
        <source>A series has no count above zero.</source>
        <translation>Uma série não tem nenhuma contagem acima de zero.</translation>
    </message>
    <message>
        <source>A count of 0 has no logarithm; fit plain squares instead.</source>
        <translation>Uma contagem de 0 não tem logaritmo; ajuste em escala linear em vez disso.</translation>
    </message>
    <message>
        <source>The first point needs both counts above 0 to start from.</source>
        <translation>O primeiro ponto precisa das duas contagens acima de 0 para servir de início.</translation>
    </message>
    <message>
        <source>Is a pipe, a socket or a device, not a file.</source>
        <translation>É um pipe, um socket ou um dispositivo, não um arquivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number: the decimal mark is &quot;%2&quot;, as on line %3.</source>
        <translation>&quot;%1&quot; não é um número: o separador decimal é &quot;%2&quot;, como na linha %3.</translation>
    </message>
    <message>
        <source>no closed orbits in this model</source>
        <translation>sem órbitas fechadas neste modelo</translation>
    </message>
    <message>
        <source>no equilibrium with both populations above zero</source>
        <translation>sem equilíbrio com ambas as populações acima de zero</translation>
    </message>
    <message>
        <source>no rabbits left, which the model divides by</source>
        <translation>não restam coelhos, pelos quais o modelo divide</translation>
    </message>
    <message>
        <source>Every value is held: nothing is left to fit.</source>
        <translation>Todos os valores estão mantidos: não resta nada a ajustar.</translation>
    </message>
</context>
<context>
    <name>PictureFrame</name>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Show the picture full screen (F11)</source>
        <translation>Mostrar a imagem em tela cheia (F11)</translation>
    </message>
</context>
<context>
    <name>PictureText</name>
    <message>
        <source>Equilibrium: </source>
        <translation>Equilíbrio: </translation>
    </message>
    <message>
        <source>%1 rabbits, %2 foxes</source>
        <translation>%1 coelhos, %2 raposas</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <translation>%1, passo %2</translation>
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
        <translation>Período exato: </translation>
    </message>
    <message>
        <source>Small-oscillation period: </source>
        <translation>Período de pequenas oscilações: </translation>
    </message>
    <message>
        <source>Half-step change: </source>
        <translation>Variação com meio passo: </translation>
    </message>
    <message>
        <source>Left the range at step </source>
        <translation>Saiu do intervalo válido no passo </translation>
    </message>
    <message>
        <source>%1, time %2</source>
        <translation>%1, tempo %2</translation>
    </message>
    <message>
        <source>Run: %1</source>
        <translation>Simulação: %1</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Coelhos no início</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Raposas no início</translation>
    </message>
    <message>
        <source>Tolerance of rk45 (relative)</source>
        <translation>Tolerância do rk45 (relativa)</translation>
    </message>
    <message>
        <source>Rabbits at the end</source>
        <translation>Coelhos no fim</translation>
    </message>
    <message>
        <source>Foxes at the end</source>
        <translation>Raposas no fim</translation>
    </message>
    <message>
        <source>Fewest rabbits</source>
        <translation>Mínimo de coelhos</translation>
    </message>
    <message>
        <source>Most rabbits</source>
        <translation>Máximo de coelhos</translation>
    </message>
    <message>
        <source>Fewest foxes</source>
        <translation>Mínimo de raposas</translation>
    </message>
    <message>
        <source>Most foxes</source>
        <translation>Máximo de raposas</translation>
    </message>
    <message>
        <source>Drift (%)</source>
        <translation>Deriva (%)</translation>
    </message>
    <message>
        <source>Half-step change (%)</source>
        <translation>Variação com meio passo (%)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulação</translation>
    </message>
    <message>
        <source>Rabbits (x 1000)</source>
        <translation>Coelhos (x 1000)</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Coelhos</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Raposas</translation>
    </message>
    <message>
        <source>True orbit</source>
        <translation>Órbita exata</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Mais recente</translation>
    </message>
    <message>
        <source>Equilibrium</source>
        <translation>Equilíbrio</translation>
    </message>
    <message>
        <source>Figure undefined</source>
        <translation>Indicador indefinido</translation>
    </message>
    <message>
        <source>Present model</source>
        <translation>Modelo atual</translation>
    </message>
    <message>
        <source>Time (%1)</source>
        <translation>Tempo (%1)</translation>
    </message>
    <message>
        <source>%1: rabbits</source>
        <translation>%1: coelhos</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>raposas</translation>
    </message>
    <message>
        <source>%1 rabbits</source>
        <translation>%1 coelhos</translation>
    </message>
    <message>
        <source>%1 foxes</source>
        <translation>%1 raposas</translation>
    </message>
    <message>
        <source>Run, left the range at step %1</source>
        <translation>Simulação, saiu do intervalo válido no passo %1</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <comment>each population at rest and its name</comment>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Step (%1)</source>
        <translation>Passo (%1)</translation>
    </message>
    <message>
        <source>Measured period (%1)</source>
        <translation>Período medido (%1)</translation>
    </message>
    <message>
        <source>Runs in other units than the data&apos;s %1 are not drawn</source>
        <translation>As simulações em unidades diferentes dos %1 dos dados não são desenhadas</translation>
    </message>
    <message>
        <source>Runs in %1 are not drawn on the data&apos;s %2</source>
        <translation>As simulações em %1 não são desenhadas sobre os %2 dos dados</translation>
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
        <translation>Passo ao longo da tangente</translation>
    </message>
    <message>
        <source>#%1, left the range at step %2</source>
        <translation>#%1, saiu do intervalo válido no passo %2</translation>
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
        <translation>%1: raposas</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>a simulação</translation>
    </message>
    <message>
        <source>Left the range, partly beyond the view: %1</source>
        <translation>Saiu do intervalo válido, em parte fora da vista: %1</translation>
    </message>
</context>
<context>
    <name>PresentationWindow</name>
    <message>
        <source>Veltrane full screen</source>
        <translation>Veltrane em tela cheia</translation>
    </message>
    <message>
        <source>Space starts or pauses the run, Home takes it back to time 0, F11 or Escape leaves the full screen.</source>
        <translation>Espaço inicia ou pausa a simulação, Home a leva de volta ao tempo 0, F11 ou Esc sai da tela cheia.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Foxes</source>
        <translation>Raposas</translation>
    </message>
    <message>
        <source>Rabbits</source>
        <translation>Coelhos</translation>
    </message>
    <message>
        <source>Graph of the populations</source>
        <translation>Gráfico das populações</translation>
    </message>
    <message>
        <source>Foxes in maroon on the left scale and rabbits in blue, in thousands, on the right scale, against time.</source>
        <translation>Raposas em bordô na escala da esquerda e coelhos em azul, em milhares, na escala da direita, ao longo do tempo.</translation>
    </message>
</context>
<context>
    <name>ReadableNumberField</name>
    <message>
        <source>Exact value: %1</source>
        <translation>Valor exato: %1</translation>
    </message>
</context>
<context>
    <name>ReportPartsDialog</name>
    <message>
        <source>Save Report</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>What goes in the report, after the model:</source>
        <translation>O que entra no relatório, após o modelo:</translation>
    </message>
    <message>
        <source>&amp;Pictures: the main graph, the time plot and the phase plane</source>
        <translation>&amp;Imagens: o gráfico principal, o gráfico temporal e o plano de fase</translation>
    </message>
    <message>
        <source>The &amp;runs shown, with their figures</source>
        <translation>As &amp;simulações mostradas, com seus indicadores</translation>
    </message>
    <message>
        <source>The &amp;fit to the data</source>
        <translation>O &amp;ajuste aos dados</translation>
    </message>
    <message>
        <source>The &amp;fit to the data (none made)</source>
        <translation>O &amp;ajuste aos dados (nenhum feito)</translation>
    </message>
    <message>
        <source>The s&amp;weep: its settings, its plot and its runs</source>
        <translation>A &amp;varredura: seus ajustes, seu gráfico e suas simulações</translation>
    </message>
    <message>
        <source>The s&amp;weep (none made)</source>
        <translation>A &amp;varredura (nenhuma feita)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>Sa&amp;lvar…</translation>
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
        <translation>%1: %2 valores de %3 a %4, espaçados logaritmicamente</translation>
    </message>
    <message>
        <source>%1: %2 values from %3 to %4, spaced evenly</source>
        <translation>%1: %2 valores de %3 a %4, espaçados uniformemente</translation>
    </message>
    <message>
        <source>step %1</source>
        <translation>passo %1</translation>
    </message>
    <message>
        <source>tolerance %1</source>
        <translation>tolerância %1</translation>
    </message>
    <message>
        <source>%1 rabbits</source>
        <translation>%1 coelhos</translation>
    </message>
    <message>
        <source>%1 foxes</source>
        <translation>%1 raposas</translation>
    </message>
    <message>
        <source>%1 steps</source>
        <translation>%1 passos</translation>
    </message>
    <message>
        <source>The same in every run: %1.</source>
        <translation>Igual em cada simulação: %1.</translation>
    </message>
    <message>
        <source>Figure shown: %1</source>
        <translation>Indicador mostrado: %1</translation>
    </message>
    <message>
        <source>%1 runs.</source>
        <translation>%1 simulações.</translation>
    </message>
    <message>
        <source>Still computing: %1 of %2 runs were done when the report was made.</source>
        <translation>Ainda em cálculo: %1 de %2 simulações estavam prontas quando o relatório foi feito.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation>Cancelada após %1 de %2 simulações.</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation>Interrompida por um erro após %1 de %2 simulações.</translation>
    </message>
    <message>
        <source>The table lists %1 of the %2 runs, spread evenly over them; the Sweep tab&apos;s Save Table, or the command line&apos;s --sweep-table, writes them all.</source>
        <translation>A tabela traz %1 das %2 simulações, distribuídas uniformemente; Salvar tabela na aba Varredura, ou --sweep-table na linha de comando, grava todas.</translation>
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
        <translation>Euler semi-implícito (simplético)</translation>
    </message>
    <message>
        <source>Heun&apos;s method, second order</source>
        <translation>método de Heun, segunda ordem</translation>
    </message>
    <message>
        <source>classic Runge-Kutta, fourth order</source>
        <translation>Runge-Kutta clássico, quarta ordem</translation>
    </message>
    <message>
        <source>adaptive Dormand-Prince 5(4)</source>
        <translation>Dormand-Prince 5(4) adaptativo</translation>
    </message>
    <message>
        <source>The model</source>
        <translation>O modelo</translation>
    </message>
    <message>
        <source>dR/dt = a R - b R F and dF/dt = c R F - d F, for R rabbits and F foxes.</source>
        <translation>dR/dt = a R - b R F e dF/dt = c R F - d F, para R coelhos e F raposas.</translation>
    </message>
    <message>
        <source>Method: %1, steps of %2 time units</source>
        <translation>Método: %1, passos de %2 unidades de tempo</translation>
    </message>
    <message>
        <source>, relative tolerance %1</source>
        <translation>, tolerância relativa %1</translation>
    </message>
    <message>
        <source>Start values: %1 rabbits, %2 foxes</source>
        <translation>Valores iniciais: %1 coelhos, %2 raposas</translation>
    </message>
    <message>
        <source>Data: %1</source>
        <translation>Dados: %1</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Simulação</translation>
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
        <translation>Período exato</translation>
    </message>
    <message>
        <source>Half-step change</source>
        <translation>Variação com meio passo</translation>
    </message>
    <message>
        <source>Periods in time units. Drift: how much a run&apos;s orbit grew; the true system keeps to its orbit. Half-step change: how far a run&apos;s end moves when its step is halved.</source>
        <translation>Períodos em unidades de tempo. Deriva: quanto a órbita de uma simulação cresceu; o sistema exato se mantém em sua órbita. Variação com meio passo: quanto o fim de uma simulação se desloca quando seu passo é reduzido à metade.</translation>
    </message>
    <message>
        <source>The fit to the data</source>
        <translation>O ajuste aos dados</translation>
    </message>
    <message>
        <source>Start rabbits: %1</source>
        <translation>Coelhos iniciais: %1</translation>
    </message>
    <message>
        <source>Start foxes: %1</source>
        <translation>Raposas iniciais: %1</translation>
    </message>
    <message>
        <source>Sum of squares: %1; R² rabbits %2, foxes %3</source>
        <translation>Soma dos quadrados: %1; R² coelhos %2, raposas %3</translation>
    </message>
    <message>
        <source>Converged in %1 iterations</source>
        <translation>Convergiu em %1 iterações</translation>
    </message>
    <message>
        <source>Did not converge (%1 iterations)</source>
        <translation>Não convergiu (%1 iterações)</translation>
    </message>
    <message>
        <source>Veltrane report</source>
        <translation>Relatório do Veltrane</translation>
    </message>
    <message>
        <source>The main graph</source>
        <translation>O gráfico principal</translation>
    </message>
    <message>
        <source>The time plot</source>
        <translation>O gráfico temporal</translation>
    </message>
    <message>
        <source>The phase plane</source>
        <translation>O plano de fase</translation>
    </message>
    <message>
        <source>Foxes on the left scale, in dark red; rabbits in thousands on the right scale, in blue; time runs to the right, over the run&apos;s steps.</source>
        <translation>Raposas na escala da esquerda, em vermelho-escuro; coelhos em milhares na escala da direita, em azul; o tempo avança para a direita, ao longo dos passos da simulação.</translation>
    </message>
    <message>
        <source>The runs shown</source>
        <translation>As simulações mostradas</translation>
    </message>
    <message>
        <source>Hidden in the Explorer, and so left out: %1.</source>
        <translation>Ocultas no Explorador, e por isso omitidas: %1.</translation>
    </message>
    <message>
        <source>No run is shown.</source>
        <translation>Nenhuma simulação é mostrada.</translation>
    </message>
    <message>
        <source>The sweep</source>
        <translation>A varredura</translation>
    </message>
    <message>
        <source>The sweep plot</source>
        <translation>O gráfico da varredura</translation>
    </message>
    <message>
        <source>The sweep&apos;s runs</source>
        <translation>As simulações da varredura</translation>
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
        <translation>O nome contém uma quebra de linha, uma tabulação ou outro caractere de controle, que um nome de arquivo não pode conter. Remova-o e tente novamente.</translation>
    </message>
    <message>
        <source>A file or folder name in it is longer than the %1 bytes the system takes. Choose a shorter name.</source>
        <translation>Um nome de arquivo ou de pasta nele é maior que os %1 bytes que o sistema aceita. Escolha um nome mais curto.</translation>
    </message>
    <message>
        <source>The whole path is longer than the %1 bytes the system takes. Choose a shorter name or a folder nearer the top.</source>
        <translation>O caminho completo é maior que os %1 bytes que o sistema aceita. Escolha um nome mais curto ou uma pasta mais próxima da raiz.</translation>
    </message>
    <message>
        <source>%1
The folder does not exist. Check the path and try again.</source>
        <translation>%1
A pasta não existe. Verifique o caminho e tente novamente.</translation>
    </message>
</context>
<context>
    <name>SaveNotices</name>
    <message>
        <source>A save of &quot;%1&quot; was interrupted; its old contents are kept in &quot;%2&quot;</source>
        <translation>O salvamento de &quot;%1&quot; foi interrompido; o conteúdo antigo está guardado em &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>SessionOpening</name>
    <message>
        <source>Open Session</source>
        <translation>Abrir sessão</translation>
    </message>
    <message>
        <source>Making the session&apos;s kept runs anew…</source>
        <translation>Refazendo as simulações guardadas da sessão…</translation>
    </message>
    <message>
        <source>Cancelling after the step under way…</source>
        <translation>Cancelando após o passo em andamento…</translation>
    </message>
</context>
<context>
    <name>SessionText</name>
    <message>
        <source>must be an object.</source>
        <translation>deve ser um objeto.</translation>
    </message>
    <message>
        <source>is missing.</source>
        <translation>está faltando.</translation>
    </message>
    <message>
        <source>must be %1.</source>
        <translation>deve ser %1.</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2.</source>
        <translation>deve ser um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>must be true or false.</source>
        <translation>deve ser true ou false.</translation>
    </message>
    <message>
        <source>must be text.</source>
        <translation>deve ser um texto.</translation>
    </message>
    <message>
        <source>must be a list.</source>
        <translation>deve ser uma lista.</translation>
    </message>
    <message>
        <source>names no method: &quot;%1&quot;.</source>
        <translation>não é nome de método: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>holds %1 runs; at most %2 are kept.</source>
        <translation>contém %1 simulações; no máximo %2 são guardadas.</translation>
    </message>
    <message>
        <source>is another run&apos;s number too.</source>
        <translation>também é o número de outra simulação.</translation>
    </message>
    <message>
        <source>must be a count, 0 or more, or null.</source>
        <translation>deve ser uma contagem, 0 ou mais, ou null.</translation>
    </message>
    <message>
        <source>must be [time, rabbits, foxes].</source>
        <translation>deve ser [tempo, coelhos, raposas].</translation>
    </message>
    <message>
        <source>has no count.</source>
        <translation>não tem contagem.</translation>
    </message>
    <message>
        <source>must come after the point before it.</source>
        <translation>deve vir depois do ponto anterior.</translation>
    </message>
    <message>
        <source>must hold three points at least.</source>
        <translation>deve conter pelo menos três pontos.</translation>
    </message>
    <message>
        <source>must be &quot;logarithms&quot; or &quot;plain&quot;.</source>
        <translation>deve ser &quot;logarithms&quot; ou &quot;plain&quot;.</translation>
    </message>
    <message>
        <source>Is no session file: it does not say &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>Não é um arquivo de sessão: não contém &quot;format&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must be a whole number, 1 or more.</source>
        <translation>deve ser um número inteiro, 1 ou mais.</translation>
    </message>
    <message>
        <source>Was saved by a newer Veltrane (session format %1); this one reads format %2.</source>
        <translation>Foi salvo por um Veltrane mais novo (formato de sessão %1); este lê o formato %2.</translation>
    </message>
    <message>
        <source>Is larger than a session file can be.</source>
        <translation>É maior do que um arquivo de sessão pode ser.</translation>
    </message>
    <message>
        <source>a step from 0.001 to 50</source>
        <translation>um passo de 0.001 a 50</translation>
    </message>
    <message>
        <source>a tolerance from 1e-14 to 1e-2</source>
        <translation>uma tolerância de 1e-14 a 1e-2</translation>
    </message>
    <message>
        <source>a finite number, 0 or more</source>
        <translation>um número finito, 0 ou mais</translation>
    </message>
    <message>
        <source>a number from 0 to 1e300</source>
        <translation>um número de 0 a 1e300</translation>
    </message>
    <message>
        <source>must be %1, or null.</source>
        <translation>deve ser %1, ou null.</translation>
    </message>
    <message>
        <source>a finite number up to 1</source>
        <translation>um número finito até 1</translation>
    </message>
    <message>
        <source>Is a pipe, a socket or a device, not a file.</source>
        <translation>É um pipe, um socket ou um dispositivo, não um arquivo.</translation>
    </message>
    <message>
        <source>names no quantity: &quot;%1&quot;.</source>
        <translation>não é nome de grandeza: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must be a value %1 takes.</source>
        <translation>deve ser um valor que %1 aceite.</translation>
    </message>
    <message>
        <source>must be above 0 on a logarithmic axis.</source>
        <translation>deve ser maior que 0 num eixo logarítmico.</translation>
    </message>
    <message>
        <source>names no figure: &quot;%1&quot;.</source>
        <translation>não é nome de indicador: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must hold one or two axes.</source>
        <translation>deve conter um ou dois eixos.</translation>
    </message>
    <message>
        <source>must differ from the first axis&apos;s.</source>
        <translation>deve ser diferente da do primeiro eixo.</translation>
    </message>
    <message>
        <source>make more than %1 runs.</source>
        <translation>dão mais de %1 simulações.</translation>
    </message>
    <message>
        <source>must name a time unit in 1 to %1 characters, on one line, with no blank at either end.</source>
        <translation>deve nomear uma unidade de tempo de 1 a %1 caracteres, em uma linha, sem espaço em nenhuma das pontas.</translation>
    </message>
    <message>
        <source>must hold &quot;steps&quot; or &quot;endTime&quot;, one of them.</source>
        <translation>deve conter &quot;steps&quot; ou &quot;endTime&quot;, um dos dois.</translation>
    </message>
    <message>
        <source>a time above 0, up to 1600000</source>
        <translation>um tempo acima de 0, até 1600000</translation>
    </message>
    <message>
        <source>a finite number above 0</source>
        <translation>um número finito maior que 0</translation>
    </message>
    <message>
        <source>names no model: &quot;%1&quot;.</source>
        <translation>não nomeia nenhum modelo: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>must name a model.</source>
        <translation>deve nomear um modelo.</translation>
    </message>
</context>
<context>
    <name>StepAdvicePanel</name>
    <message>
        <source>The run left the range at step %1, time %2: %3.</source>
        <translation>A simulação saiu do intervalo válido no passo %1, tempo %2: %3.</translation>
    </message>
    <message>
        <source>A smaller step or the adaptive method may keep it in range.</source>
        <translation>Um passo menor ou o método adaptativo podem mantê-la dentro do intervalo.</translation>
    </message>
    <message>
        <source>A smaller step may keep it in range.</source>
        <translation>Um passo menor pode mantê-la dentro do intervalo.</translation>
    </message>
    <message>
        <source>The adaptive method may keep it in range.</source>
        <translation>O método adaptativo pode mantê-la dentro do intervalo.</translation>
    </message>
    <message>
        <source>Euler&apos;s orbit drifts %1 over one true period of %2, more than %3 %: the step of %4 is too large for the model.</source>
        <translation>A órbita de Euler deriva %1 em um período exato de %2, mais de %3 %: o passo de %4 é grande demais para o modelo.</translation>
    </message>
    <message>
        <source>Make this step the model&apos;s; the run begins anew with it</source>
        <translation>Tornar este passo o do modelo; a simulação recomeça com ele</translation>
    </message>
    <message>
        <source>Make the adaptive method the model&apos;s, which sizes its own internal steps; the run begins anew with it</source>
        <translation>Tornar o método adaptativo o do modelo, que dimensiona seus próprios passos internos; a simulação recomeça com ele</translation>
    </message>
    <message>
        <source>Use the Adaptive Method</source>
        <translation>Usar o método adaptativo</translation>
    </message>
    <message>
        <source>Use Step %1</source>
        <translation>Usar o passo %1</translation>
    </message>
</context>
<context>
    <name>SweepAxisFields</name>
    <message>
        <source>A number from 0 to 1e300 is needed.</source>
        <translation>É preciso um número de 0 a 1e300.</translation>
    </message>
    <message>
        <source>A step from 0.001 to 50 time units is needed.</source>
        <translation>É preciso um passo de 0.001 a 50 unidades de tempo.</translation>
    </message>
    <message>
        <source>A tolerance from 1e-14 to 1e-2 is needed.</source>
        <translation>É preciso uma tolerância de 1e-14 a 1e-2.</translation>
    </message>
    <message>
        <source>A finite number, 0 or more, is needed.</source>
        <translation>É preciso um número finito, 0 ou mais.</translation>
    </message>
    <message>
        <source>The quantity to vary: the start values, a coefficient, the step or the adaptive method&apos;s tolerance</source>
        <translation>A grandeza a variar: os valores iniciais, um coeficiente, o passo ou a tolerância do método adaptativo</translation>
    </message>
    <message>
        <source>%1 from</source>
        <translation>%1, de</translation>
    </message>
    <message>
        <source>The first value, in plain or scientific notation</source>
        <translation>O primeiro valor, em notação comum ou científica</translation>
    </message>
    <message>
        <source>%1 to</source>
        <translation>%1, até</translation>
    </message>
    <message>
        <source>The last value; it may be below the first</source>
        <translation>O último valor; pode ser menor que o primeiro</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1, simulações</translation>
    </message>
    <message>
        <source>How many values, both ends included</source>
        <translation>Quantos valores, incluindo os dois extremos</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>%1 spaced logarithmically</source>
        <translation>%1 com espaçamento logarítmico</translation>
    </message>
    <message>
        <source>Space the values by equal ratios instead of equal differences; both ends above 0</source>
        <translation>Espaça os valores por razões iguais em vez de diferenças iguais; os dois extremos acima de 0</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>simulações</translation>
    </message>
    <message>
        <source>Logarithmic spacing needs values above 0.</source>
        <translation>O espaçamento logarítmico requer valores acima de 0.</translation>
    </message>
    <message>
        <source>Rabbits at the start</source>
        <translation>Coelhos no início</translation>
    </message>
    <message>
        <source>Foxes at the start</source>
        <translation>Raposas no início</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>A finite number above 0 is needed.</source>
        <translation>É preciso um número finito maior que 0.</translation>
    </message>
</context>
<context>
    <name>SweepPlotView</name>
    <message>
        <source>Save Sweep plot</source>
        <translation>Salvar gráfico da varredura</translation>
    </message>
    <message>
        <source>Save sweep plot…</source>
        <translation>Salvar gráfico da varredura…</translation>
    </message>
    <message>
        <source>Save the sweep plot</source>
        <translation>Salva o gráfico da varredura</translation>
    </message>
    <message>
        <source>Copy sweep plot</source>
        <translation>Copiar gráfico da varredura</translation>
    </message>
    <message>
        <source>Copy the sweep plot</source>
        <translation>Copia o gráfico da varredura</translation>
    </message>
    <message>
        <source>Sweep plot</source>
        <translation>Gráfico da varredura</translation>
    </message>
    <message>
        <source>Click a run&apos;s point or cell to make it the model and keep its run</source>
        <translation>Clique no ponto ou na célula de uma simulação para torná-la o modelo e guardá-la</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 em função de %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1: %2 runs, %3 with the figure defined.</source>
        <translation>%1: %2 simulações, %3 com o indicador definido.</translation>
    </message>
</context>
<context>
    <name>SweepTable</name>
    <message>
        <source>end rabbits</source>
        <translation>coelhos no fim</translation>
    </message>
    <message>
        <source>end foxes</source>
        <translation>raposas no fim</translation>
    </message>
    <message>
        <source>min rabbits</source>
        <translation>coelhos mín.</translation>
    </message>
    <message>
        <source>max rabbits</source>
        <translation>coelhos máx.</translation>
    </message>
    <message>
        <source>min foxes</source>
        <translation>raposas mín.</translation>
    </message>
    <message>
        <source>max foxes</source>
        <translation>raposas máx.</translation>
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
        <translation>variação com meio passo</translation>
    </message>
    <message>
        <source>rabbits</source>
        <translation>coelhos</translation>
    </message>
    <message>
        <source>foxes</source>
        <translation>raposas</translation>
    </message>
    <message>
        <source>step</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerância</translation>
    </message>
    <message>
        <source>left range at step</source>
        <translation>saiu do intervalo válido no passo</translation>
    </message>
</context>
<context>
    <name>SweepView</name>
    <message>
        <source>Save Sweep Table</source>
        <translation>Salvar tabela da varredura</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>First parameter</source>
        <translation>Primeiro parâmetro</translation>
    </message>
    <message>
        <source>Second parameter</source>
        <translation>Segundo parâmetro</translation>
    </message>
    <message>
        <source>&amp;First parameter</source>
        <translation>&amp;Primeiro parâmetro</translation>
    </message>
    <message>
        <source>Sec&amp;ond parameter</source>
        <translation>Se&amp;gundo parâmetro</translation>
    </message>
    <message>
        <source>Sweep a second parameter</source>
        <translation>Varrer um segundo parâmetro</translation>
    </message>
    <message>
        <source>Vary a second quantity too: every pair of values is a run, shown as a colour map</source>
        <translation>Varia também uma segunda grandeza: cada par de valores é uma simulação, exibida como um mapa de cores</translation>
    </message>
    <message>
        <source>Figure shown</source>
        <translation>Indicador exibido</translation>
    </message>
    <message>
        <source>The figure of each run that the plot shows</source>
        <translation>O indicador de cada simulação que o gráfico mostra</translation>
    </message>
    <message>
        <source>F&amp;igure</source>
        <translation>Indi&amp;cador</translation>
    </message>
    <message>
        <source>Run Sw&amp;eep</source>
        <translation>E&amp;xecutar varredura</translation>
    </message>
    <message>
        <source>Make a full run for every value of the grid, from the present model and start values</source>
        <translation>Faz uma simulação completa para cada valor da grade, a partir do modelo e dos valores iniciais atuais</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Stop the sweep; the runs done so far stay</source>
        <translation>Interrompe a varredura; as simulações já feitas permanecem</translation>
    </message>
    <message>
        <source>Sweep progress</source>
        <translation>Progresso da varredura</translation>
    </message>
    <message>
        <source>%v of %m runs</source>
        <translation>%v de %m simulações</translation>
    </message>
    <message>
        <source>Sweep runs</source>
        <translation>Simulações da varredura</translation>
    </message>
    <message>
        <source>Each run of the sweep; Enter or a double click makes the run the model and keeps it</source>
        <translation>Cada simulação da varredura; Enter ou um clique duplo torna a simulação o modelo e a guarda</translation>
    </message>
    <message>
        <source>Use T&amp;his Run</source>
        <translation>Usar &amp;esta simulação</translation>
    </message>
    <message>
        <source>Make the chosen run&apos;s values the model and start values, and keep its run</source>
        <translation>Torna os valores da simulação escolhida o modelo e os valores iniciais, e guarda a simulação</translation>
    </message>
    <message>
        <source>Sa&amp;ve Table…</source>
        <translation>Salvar ta&amp;bela…</translation>
    </message>
    <message>
        <source>Save the sweep&apos;s runs as a CSV table, as the command line&apos;s --sweep-table writes it</source>
        <translation>Salva as simulações da varredura como tabela CSV, tal como a opção --sweep-table da linha de comando a grava</translation>
    </message>
    <message>
        <source>The second parameter must differ from the first.</source>
        <translation>O segundo parâmetro deve ser diferente do primeiro.</translation>
    </message>
    <message>
        <source>Computing %1 runs…</source>
        <translation>Calculando %1 simulações…</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Stopped by an error after %1 of %2 runs.</source>
        <translation>Interrompida por um erro após %1 de %2 simulações.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 runs.</source>
        <translation>Cancelada após %1 de %2 simulações.</translation>
    </message>
    <message>
        <source>%1 runs done.</source>
        <translation>%1 simulações concluídas.</translation>
    </message>
    <message>
        <source>Run %1 of the sweep is the model now, and its run is kept as #%2.</source>
        <translation>A simulação %1 da varredura agora é o modelo e está guardada como #%2.</translation>
    </message>
</context>
<context>
    <name>TableFormWords</name>
    <message>
        <source>Tabs between fields</source>
        <translation>Tabulações entre os campos</translation>
    </message>
    <message>
        <source>Semicolons between fields</source>
        <translation>Pontos e vírgulas entre os campos</translation>
    </message>
    <message>
        <source>Commas between fields</source>
        <translation>Vírgulas entre os campos</translation>
    </message>
    <message>
        <source>no decimal marks</source>
        <translation>nenhum separador decimal</translation>
    </message>
    <message>
        <source>decimal commas</source>
        <translation>vírgula decimal</translation>
    </message>
    <message>
        <source>decimal points</source>
        <translation>ponto decimal</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read as %2: should &quot;%3&quot; group thousands in this file, it means %4.</source>
        <translation>&quot;%1&quot; é lido como %2: se &quot;%3&quot; separa os milhares neste arquivo, vale %4.</translation>
    </message>
</context>
<context>
    <name>TimePlotView</name>
    <message>
        <source>Save Time plot</source>
        <translation>Salvar gráfico temporal</translation>
    </message>
    <message>
        <source>Save time plot…</source>
        <translation>Salvar gráfico temporal…</translation>
    </message>
    <message>
        <source>Save the time plot</source>
        <translation>Salva o gráfico temporal</translation>
    </message>
    <message>
        <source>Copy time plot</source>
        <translation>Copiar gráfico temporal</translation>
    </message>
    <message>
        <source>Copy the time plot</source>
        <translation>Copia o gráfico temporal</translation>
    </message>
    <message>
        <source>Time plot of the populations</source>
        <translation>Gráfico temporal das populações</translation>
    </message>
    <message>
        <source>Rabbits on the left scale and foxes on the right against time: the run in blue and maroon, kept runs in their own colours, their foxes dashed, and data opened as squares for the prey and triangles for the predator.</source>
        <translation>Coelhos na escala da esquerda e raposas na da direita, em função do tempo: a simulação em azul e bordô, as simulações guardadas em suas próprias cores, com as raposas tracejadas, e os dados abertos como quadrados para a presa e triângulos para o predador.</translation>
    </message>
</context>
<context>
    <name>UnsavedLab</name>
    <message>
        <source>Save the lab&apos;s work as a session before closing?</source>
        <translation>Salvar o trabalho do laboratório como sessão antes de fechar?</translation>
    </message>
    <message>
        <source>The kept runs, the fit or the sweep have changed since a session was last saved or opened; closing without saving loses them.</source>
        <translation>As simulações guardadas, o ajuste ou a varredura mudaram desde que uma sessão foi salva ou aberta pela última vez; fechar sem salvar os perde.</translation>
    </message>
</context>
<context>
    <name>ZoomGestures</name>
    <message>
        <source>&lt;p&gt;Turn the mouse wheel to zoom in or out about the pointer, drag a box to zoom into it, and double-click to fit the view to the runs and the data again.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Gire a roda do mouse para aproximar ou afastar a vista em torno do ponteiro, arraste um retângulo para ampliá-lo e clique duas vezes para ajustar de novo a vista às simulações e aos dados.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
