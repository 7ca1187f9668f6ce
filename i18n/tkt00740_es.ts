<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Cli_tkt00740</name>
    <message>
        <source>A consulta de consumidores não trouxe a coluna %1.</source>
        <translation>La consulta de consumidores no trajo la columna %1.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>Cli_tkt00740::TfrmCriaComanda</name>
    <message>
        <source>Confirma a Abertura da Comanda?</source>
        <translation>¿Confirma la apertura de la comanda?</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome do Garçom</source>
        <translation>Nombre del mesero</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nome da Mesa</source>
        <translation>Nombre de la mesa</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Texto de conexão inválido: falta &quot;=&quot; depois de &quot;%1&quot;.</source>
        <translation>Cadena de conexión no válida: falta &quot;=&quot; después de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Texto de conexão inválido: há um valor sem nome.</source>
        <translation>Cadena de conexión no válida: hay un valor sin nombre.</translation>
    </message>
    <message>
        <source>Texto de conexão inválido: o valor de &quot;%1&quot; não fecha as aspas.</source>
        <translation>Cadena de conexión no válida: el valor de &quot;%1&quot; no cierra las comillas.</translation>
    </message>
    <message>
        <source>Texto de conexão inválido: há texto depois das aspas do valor de &quot;%1&quot;.</source>
        <translation>Cadena de conexión no válida: hay texto después de las comillas del valor de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Texto de conexão inválido: &quot;%1&quot; deve ser um número de segundos de 0 a 86400, e não &quot;%2&quot;.</source>
        <translation>Cadena de conexión no válida: &quot;%1&quot; debe ser un número de segundos de 0 a 86400, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>O texto de conexão SQLite não informa o arquivo do banco de dados (Data Source).</source>
        <translation>La cadena de conexión SQLite no indica el archivo de la base de datos (Data Source).</translation>
    </message>
    <message>
        <source>O texto de conexão não informa o servidor SQL Server (Data Source).</source>
        <translation>La cadena de conexión no indica el servidor SQL Server (Data Source).</translation>
    </message>
    <message>
        <source>O texto de conexão não informa o serviço Oracle (Data Source).</source>
        <translation>La cadena de conexión no indica el servicio Oracle (Data Source).</translation>
    </message>
    <message>
        <source>O texto de conexão ODBC (MSDASQL) não informa a fonte de dados.</source>
        <translation>La cadena de conexión ODBC (MSDASQL) no indica el origen de datos.</translation>
    </message>
    <message>
        <source>O provedor &quot;%1&quot; do texto de conexão não é suportado.</source>
        <translation>El proveedor &quot;%1&quot; de la cadena de conexión no es compatible.</translation>
    </message>
    <message>
        <source>Erro ao preparar a consulta: %1</source>
        <translation>Error al preparar la consulta: %1</translation>
    </message>
    <message>
        <source>Erro ao executar a consulta: %1</source>
        <translation>Error al ejecutar la consulta: %1</translation>
    </message>
    <message>
        <source>o texto não tem comando SQL</source>
        <translation>el texto no tiene ningún comando SQL</translation>
    </message>
    <message>
        <source>a consulta tem %1 marcadores de parâmetro e recebeu %2 valores.</source>
        <translation>la consulta tiene %1 marcadores de parámetro y recibió %2 valores.</translation>
    </message>
    <message>
        <source>o driver %1 não é atendido.</source>
        <translation>el controlador %1 no es compatible.</translation>
    </message>
    <message>
        <source>o driver não informou o motivo.</source>
        <translation>el controlador no indicó el motivo.</translation>
    </message>
    <message>
        <source>Erro ao ler as linhas da consulta: %1</source>
        <translation>Error al leer las filas de la consulta: %1</translation>
    </message>
    <message>
        <source>Erro ao ler as colunas da consulta: %1</source>
        <translation>Error al leer las columnas de la consulta: %1</translation>
    </message>
    <message>
        <source>Erro ao preparar a consulta: a conexão ODBC não está aberta.</source>
        <translation>Error al preparar la consulta: la conexión ODBC no está abierta.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; da coluna %2 não é do tipo %3.</source>
        <translation>El valor &quot;%1&quot; de la columna %2 no es del tipo %3.</translation>
    </message>
    <message>
        <source>A consulta não tem o parâmetro %1.</source>
        <translation>La consulta no tiene el parámetro %1.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados não está aberta.</source>
        <translation>La conexión con la base de datos no está abierta.</translation>
    </message>
    <message>
        <source>A consulta não tem texto SQL.</source>
        <translation>La consulta no tiene texto SQL.</translation>
    </message>
    <message>
        <source>O valor do parâmetro %1 contém um caractere nulo, que não pode ser enviado ao banco de dados.</source>
        <translation>El valor del parámetro %1 contiene un carácter nulo, que no se puede enviar a la base de datos.</translation>
    </message>
    <message>
        <source>A consulta não tem a coluna %1.</source>
        <translation>La consulta no tiene la columna %1.</translation>
    </message>
    <message>
        <source>A consulta não está em uma linha para ler a coluna %1.</source>
        <translation>La consulta no está en una fila para leer la columna %1.</translation>
    </message>
    <message>
        <source>A consulta não foi aberta: não há lista de campos.</source>
        <translation>La consulta no se abrió: no hay lista de campos.</translation>
    </message>
    <message>
        <source>A consulta não está aberta.</source>
        <translation>La consulta no está abierta.</translation>
    </message>
    <message>
        <source>o driver %1 do Qt não está instalado.</source>
        <translation>el controlador %1 de Qt no está instalado.</translation>
    </message>
    <message>
        <source>o servidor não respondeu em %1 segundos.</source>
        <translation>el servidor no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados: %1</source>
        <translation>No se pudo conectar a la base de datos: %1</translation>
    </message>
    <message>
        <source>Texto SQL da consulta %1 não encontrado.</source>
        <translation>No se encontró el texto SQL de la consulta %1.</translation>
    </message>
</context>
<context>
    <name>Dataset</name>
    <message>
        <source>Não foi possível abrir o arquivo de tabela &quot;%1&quot;: %2</source>
        <translation>No se pudo abrir el archivo de tabla &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de tabela &quot;%1&quot;: %2</source>
        <translation>No se pudo leer el archivo de tabla &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo de tabela &quot;%1&quot;: %2</source>
        <translation>No se pudo grabar el archivo de tabla &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O arquivo de tabela &quot;%1&quot; está danificado: %2</source>
        <translation>El archivo de tabla &quot;%1&quot; está dañado: %2</translation>
    </message>
    <message>
        <source>o arquivo não existe</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>A tabela não tem o campo &quot;%1&quot;</source>
        <translation>La tabla no tiene el campo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A tabela não tem linha atual</source>
        <translation>La tabla no tiene fila actual</translation>
    </message>
    <message>
        <source>A linha %1 está fora do intervalo (a tabela mostra %2 linhas)</source>
        <translation>La fila %1 está fuera del intervalo (la tabla muestra %2 filas)</translation>
    </message>
    <message>
        <source>A linha %1 tem %2 valores para %3 campos</source>
        <translation>La fila %1 tiene %2 valores para %3 campos</translation>
    </message>
    <message>
        <source>Linha %1: o valor &quot;%2&quot; não cabe no campo &quot;%3&quot; (%4)</source>
        <translation>Fila %1: el valor &quot;%2&quot; no cabe en el campo &quot;%3&quot; (%4)</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não cabe no campo &quot;%2&quot; (%3)</source>
        <translation>El valor &quot;%1&quot; no cabe en el campo &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>Um campo está sem nome</source>
        <translation>Un campo no tiene nombre</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; tem o código de tipo desconhecido %2</source>
        <translation>El campo &quot;%1&quot; tiene el código de tipo desconocido %2</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; tem a largura impossível %2</source>
        <translation>El campo &quot;%1&quot; tiene el ancho imposible %2</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; aparece duas vezes</source>
        <translation>El campo &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>Não foi possível gravar o pacote de dados: a linha %1, campo &quot;%2&quot; (%3), contém &quot;%4&quot;, que não cabe no campo</source>
        <translation>No se pudo grabar el paquete de datos: la fila %1, campo &quot;%2&quot; (%3), contiene &quot;%4&quot;, que no cabe en el campo</translation>
    </message>
    <message>
        <source>Não foi possível gravar o pacote de dados: a linha %1 tem %2 valores para %3 campos</source>
        <translation>No se pudo grabar el paquete de datos: la fila %1 tiene %2 valores para %3 campos</translation>
    </message>
    <message>
        <source>Este pacote de dados já foi concluído</source>
        <translation>Este paquete de datos ya se concluyó</translation>
    </message>
    <message>
        <source>um inteiro</source>
        <translation>un entero</translation>
    </message>
    <message>
        <source>uma sequência de bytes</source>
        <translation>una secuencia de bytes</translation>
    </message>
    <message>
        <source>texto</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>uma lista</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>um mapa</source>
        <translation>un mapa</translation>
    </message>
    <message>
        <source>a tag %1</source>
        <translation>la etiqueta %1</translation>
    </message>
    <message>
        <source>um número de ponto flutuante</source>
        <translation>un número de coma flotante</translation>
    </message>
    <message>
        <source>um valor booleano</source>
        <translation>un valor booleano</translation>
    </message>
    <message>
        <source>nulo</source>
        <translation>nulo</translation>
    </message>
    <message>
        <source>indefinido</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>um valor simples</source>
        <translation>un valor simple</translation>
    </message>
    <message>
        <source>nada</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>nenhum erro</source>
        <translation>ningún error</translation>
    </message>
    <message>
        <source>erro desconhecido</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>leitura além do fim dos dados</source>
        <translation>lectura más allá del fin de los datos</translation>
    </message>
    <message>
        <source>erro de leitura</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>dados a mais no fim</source>
        <translation>datos de más al final</translation>
    </message>
    <message>
        <source>fim inesperado dos dados</source>
        <translation>fin inesperado de los datos</translation>
    </message>
    <message>
        <source>marca de fim (break) fora do lugar</source>
        <translation>marca de fin (break) fuera de lugar</translation>
    </message>
    <message>
        <source>tipo de item desconhecido</source>
        <translation>tipo de elemento desconocido</translation>
    </message>
    <message>
        <source>tipo de item não permitido neste lugar</source>
        <translation>tipo de elemento no permitido en este lugar</translation>
    </message>
    <message>
        <source>número com codificação inválida</source>
        <translation>número con codificación no válida</translation>
    </message>
    <message>
        <source>valor simples com codificação inválida</source>
        <translation>valor simple con codificación no válida</translation>
    </message>
    <message>
        <source>texto com UTF-8 inválido</source>
        <translation>texto con UTF-8 no válido</translation>
    </message>
    <message>
        <source>dados grandes demais</source>
        <translation>datos demasiado grandes</translation>
    </message>
    <message>
        <source>listas e mapas aninhados fundo demais</source>
        <translation>listas y mapas anidados demasiado hondo</translation>
    </message>
    <message>
        <source>tipo de item não suportado</source>
        <translation>tipo de elemento no compatible</translation>
    </message>
    <message>
        <source>erro de CBOR %1</source>
        <translation>error de CBOR %1</translation>
    </message>
    <message>
        <source>o pacote de dados está vazio</source>
        <translation>el paquete de datos está vacío</translation>
    </message>
    <message>
        <source>o pacote de dados está cortado no byte %1</source>
        <translation>el paquete de datos está cortado en el byte %1</translation>
    </message>
    <message>
        <source>o pacote de dados declara um tamanho impossível no byte %1</source>
        <translation>el paquete de datos declara un tamaño imposible en el byte %1</translation>
    </message>
    <message>
        <source>o pacote de dados está malformado no byte %1: %2</source>
        <translation>el paquete de datos está mal formado en el byte %1: %2</translation>
    </message>
    <message>
        <source>pacote de dados inválido no byte %1: %2</source>
        <translation>paquete de datos no válido en el byte %1: %2</translation>
    </message>
    <message>
        <source>um pacote de dados é um mapa CBOR, e este é %1</source>
        <translation>un paquete de datos es un mapa CBOR, y este es %1</translation>
    </message>
    <message>
        <source>as chaves do pacote devem ser texto, e esta é %1</source>
        <translation>las claves del paquete deben ser texto, y esta es %1</translation>
    </message>
    <message>
        <source>a chave %1 aparece duas vezes</source>
        <translation>la clave %1 aparece dos veces</translation>
    </message>
    <message>
        <source>falta a chave %1</source>
        <translation>falta la clave %1</translation>
    </message>
    <message>
        <source>&quot;format&quot; deve ser texto, mas é %1</source>
        <translation>&quot;format&quot; debe ser texto, pero es %1</translation>
    </message>
    <message>
        <source>não é um pacote de dados deste tipo: o formato é %1, o esperado é %2</source>
        <translation>no es un paquete de datos de este tipo: el formato es %1, el esperado es %2</translation>
    </message>
    <message>
        <source>&quot;version&quot; deve ser um inteiro, mas é %1</source>
        <translation>&quot;version&quot; debe ser un entero, pero es %1</translation>
    </message>
    <message>
        <source>a versão %1 do pacote de dados não é suportada (este leitor conhece a versão %2)</source>
        <translation>la versión %1 del paquete de datos no es compatible (este lector conoce la versión %2)</translation>
    </message>
    <message>
        <source>%1 bytes a mais depois do pacote</source>
        <translation>%1 bytes de más después del paquete</translation>
    </message>
    <message>
        <source>&quot;fields&quot; deve ser uma lista, mas é %1</source>
        <translation>&quot;fields&quot; debe ser una lista, pero es %1</translation>
    </message>
    <message>
        <source>o campo %1 deve ser um mapa, mas é %2</source>
        <translation>el campo %1 debe ser un mapa, pero es %2</translation>
    </message>
    <message>
        <source>o campo %1 tem uma chave que é %2, e não texto</source>
        <translation>el campo %1 tiene una clave que es %2, y no texto</translation>
    </message>
    <message>
        <source>o campo %1 tem a chave %2 duas vezes</source>
        <translation>el campo %1 tiene la clave %2 dos veces</translation>
    </message>
    <message>
        <source>campo %1: %2 deve ser %3, mas é %4</source>
        <translation>campo %1: %2 debe ser %3, pero es %4</translation>
    </message>
    <message>
        <source>o campo %1 tem o nome vazio</source>
        <translation>el campo %1 tiene el nombre vacío</translation>
    </message>
    <message>
        <source>o campo %1 tem o código de tipo desconhecido %2</source>
        <translation>el campo %1 tiene el código de tipo desconocido %2</translation>
    </message>
    <message>
        <source>o campo %1 tem a largura impossível %2 (o permitido é de 0 a %3)</source>
        <translation>el campo %1 tiene el ancho imposible %2 (lo permitido es de 0 a %3)</translation>
    </message>
    <message>
        <source>falta a chave %2 no campo %1</source>
        <translation>falta la clave %2 en el campo %1</translation>
    </message>
    <message>
        <source>o nome de campo %1 aparece duas vezes</source>
        <translation>el nombre de campo %1 aparece dos veces</translation>
    </message>
    <message>
        <source>&quot;rows&quot; deve ser uma lista, mas é %1</source>
        <translation>&quot;rows&quot; debe ser una lista, pero es %1</translation>
    </message>
    <message>
        <source>a linha %1 deve ser uma lista, mas é %2</source>
        <translation>la fila %1 debe ser una lista, pero es %2</translation>
    </message>
    <message>
        <source>a linha %1 tem %2 valores para %3 campos</source>
        <translation>la fila %1 tiene %2 valores para %3 campos</translation>
    </message>
    <message>
        <source>a linha %1 tem mais valores que os %2 campos</source>
        <translation>la fila %1 tiene más valores que los %2 campos</translation>
    </message>
    <message>
        <source>linha %1, campo %2 (%3): não pode conter %4</source>
        <translation>fila %1, campo %2 (%3): no puede contener %4</translation>
    </message>
    <message>
        <source>linha %1, campo %2: a tag %3 deve conter texto, mas contém %4</source>
        <translation>fila %1, campo %2: la etiqueta %3 debe contener texto, pero contiene %4</translation>
    </message>
    <message>
        <source>linha %1, campo %2: %3 não é uma data (yyyy-MM-dd)</source>
        <translation>fila %1, campo %2: %3 no es una fecha (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>linha %1, campo %2: %3 não é uma data e hora (yyyy-MM-ddTHH:mm:ss)</source>
        <translation>fila %1, campo %2: %3 no es una fecha y hora (yyyy-MM-ddTHH:mm:ss)</translation>
    </message>
    <message>
        <source>campo %1</source>
        <translation>campo %1</translation>
    </message>
    <message>
        <source>linha %1, campo %2</source>
        <translation>fila %1, campo %2</translation>
    </message>
    <message>
        <source>%1: o inteiro %2 está fora do intervalo de 64 bits</source>
        <translation>%1: el entero %2 está fuera del intervalo de 64 bits</translation>
    </message>
    <message>
        <source>%1: o inteiro negativo está fora do intervalo de 64 bits</source>
        <translation>%1: el entero negativo está fuera del intervalo de 64 bits</translation>
    </message>
</context>
<context>
    <name>ServerWait</name>
    <message>
        <source>O servidor do banco de dados da loja não respondeu em %1 segundos. Tente novamente.</source>
        <translation>El servidor de la base de datos de la tienda no respondió en %1 segundos. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>O módulo de dados das validações não foi criado.</source>
        <translation>El módulo de datos de las validaciones no se creó.</translation>
    </message>
    <message>
        <source>Erro desconhecido ao executar o serviço.</source>
        <translation>Error desconocido al ejecutar el servicio.</translation>
    </message>
</context>
<context>
    <name>TfrmCriaComanda</name>
    <message>
        <source>Informações Gerais da Comanda</source>
        <translation>Información general de la comanda</translation>
    </message>
    <message>
        <source>Informe o consumidor</source>
        <translation>Indique el cliente</translation>
    </message>
    <message>
        <source>(Digite o Código, Nr. Crachá, CPF, Identidade ou Cód. Externo)</source>
        <translation>(Código, n.º de gafete, CPF, documento o cód. externo)</translation>
    </message>
    <message>
        <source>Pesquisar consumidor (Alt+C)</source>
        <translation>Buscar cliente (Alt+C)</translation>
    </message>
    <message>
        <source>Alt + T (Teclado)</source>
        <translation>Alt + T (Teclado)</translation>
    </message>
    <message>
        <source>Alterar Dados Consumidor (Alt + P)</source>
        <translation>Modificar datos del cliente (Alt + P)</translation>
    </message>
    <message>
        <source>Informe o garçom</source>
        <translation>Indique el mesero</translation>
    </message>
    <message>
        <source>Pesquisar garçom (Alt + G)</source>
        <translation>Buscar mesero (Alt + G)</translation>
    </message>
    <message>
        <source>Informe o número da mesa</source>
        <translation>Indique el n.º de mesa</translation>
    </message>
    <message>
        <source>Pesquisar mesa (Alt + M)</source>
        <translation>Buscar mesa (Alt + M)</translation>
    </message>
    <message>
        <source>Concluir Pedido</source>
        <translation>Concluir pedido</translation>
    </message>
    <message>
        <source>Garçom não cadastrado.</source>
        <comment>Vendedor_NCad</comment>
        <translation>Mesero no registrado.</translation>
    </message>
    <message>
        <source>Garçom não informado.</source>
        <comment>Vendedor_NInf</comment>
        <translation>Mesero no indicado.</translation>
    </message>
    <message>
        <source>Digite o código do garçom.</source>
        <comment>Cod_Vend</comment>
        <translation>Digite el código del mesero.</translation>
    </message>
    <message>
        <source>Digite o código da mesa.</source>
        <comment>Cod_Mesa</comment>
        <translation>Digite el código de la mesa.</translation>
    </message>
    <message>
        <source>Mesa não informada.</source>
        <comment>Mesa_Ninf</comment>
        <translation>Mesa no indicada.</translation>
    </message>
    <message>
        <source>Mesa não cadastrada.</source>
        <comment>Mesa_Ncad</comment>
        <translation>Mesa no registrada.</translation>
    </message>
    <message>
        <source>Digite o código do consumidor.</source>
        <comment>Cod_Cons</comment>
        <translation>Digite el código del cliente.</translation>
    </message>
    <message>
        <source>Consumidor não informado.</source>
        <comment>Cons_Ninf</comment>
        <translation>Cliente no indicado.</translation>
    </message>
    <message>
        <source>Consumidor não cadastrado.</source>
        <comment>Cons_NCad</comment>
        <translation>Cliente no registrado.</translation>
    </message>
    <message>
        <source>Consumidor não cadastrado.Deseja cadastrar ?</source>
        <comment>ConsNCad</comment>
        <translation>Cliente no registrado. ¿Desea registrarlo?</translation>
    </message>
    <message>
        <source>Informa consumidor na comanda.</source>
        <comment>Consum_Coman</comment>
        <translation>Indique el cliente de la comanda.</translation>
    </message>
    <message>
        <source>Informação do Garçom.</source>
        <comment>Inf_garcon</comment>
        <translation>Datos del mesero.</translation>
    </message>
    <message>
        <source>Garçom não cadastrado ou operador vinculado não está ativo.</source>
        <comment>Gar_N_Cad</comment>
        <translation>Mesero no registrado o su operador no está activo.</translation>
    </message>
    <message>
        <source>Garçom não está associado a filial.</source>
        <comment>Vend_N_Filial</comment>
        <translation>El mesero no está asociado a la sucursal.</translation>
    </message>
    <message>
        <source>Garçom não está associado ao caixa.</source>
        <comment>Vend_N_Caixa</comment>
        <translation>El mesero no está asociado a la caja.</translation>
    </message>
    <message>
        <source>Garçom não possui operador associado.</source>
        <comment>Gar_N_Assoc</comment>
        <translation>El mesero no tiene operador asociado.</translation>
    </message>
    <message>
        <source>Operador não está associado a filial.</source>
        <comment>Ope_N_Assoc</comment>
        <translation>El operador no está asociado a la sucursal.</translation>
    </message>
    <message>
        <source>Informação da Mesa</source>
        <comment>Inf_Mesa</comment>
        <translation>Datos de la mesa</translation>
    </message>
    <message>
        <source>Informação do Consumidor</source>
        <comment>Inf_Cons</comment>
        <translation>Datos del cliente</translation>
    </message>
    <message>
        <source>Digite o código do consumidor</source>
        <comment>Cod_Cons</comment>
        <translation>Digite el código del cliente</translation>
    </message>
    <message>
        <source>Operação bloqueada. Arquivo referente ao cadastro de consumidor não encontrado.</source>
        <comment>Ope_N_Cons</comment>
        <translation>Operación bloqueada. No se encontró el archivo del registro de clientes.</translation>
    </message>
    <message>
        <source>Abertura de Comanda</source>
        <comment>inc_comanda</comment>
        <translation>Apertura de comanda</translation>
    </message>
    <message>
        <source>Informaçoes da Comanda</source>
        <comment>inf_comanda</comment>
        <translation>Datos de la comanda</translation>
    </message>
    <message>
        <source>Deseja realizar a venda para este crachá bloqueado?</source>
        <comment>CRACHA_BLOQ</comment>
        <translation>¿Desea vender a este gafete bloqueado?</translation>
    </message>
    <message>
        <source>Operação bloqueada. Consumidor inativo, favor verificar parametrização no sistema gestão de vendas.</source>
        <comment>Escopo_KLNB</comment>
        <translation>Operación bloqueada. Cliente inactivo: revise la configuración en el sistema de gestión de ventas.</translation>
    </message>
    <message>
        <source>Operação bloqueada. A mesa está ocupada no modo de venda mesa. Ela precisa ser fechada para poder ser associada a uma comanda.</source>
        <comment>Mesa_Uso</comment>
        <translation>Operación bloqueada. La mesa está ocupada en el modo de venta por mesa. Debe cerrarse para poder asociarla a una comanda.</translation>
    </message>
</context>
<context>
    <name>tkt00740</name>
    <message>
        <source>O módulo de comandas não foi inicializado: o sistema deve chamar Initialize antes de %1.</source>
        <translation>El módulo de comandas no se inicializó: el sistema debe llamar a Initialize antes de %1.</translation>
    </message>
    <message>
        <source>O módulo de comandas já foi finalizado (Finalize): %1 não pode mais ser chamada.</source>
        <translation>El módulo de comandas ya se finalizó (Finalize): %1 ya no se puede llamar.</translation>
    </message>
    <message>
        <source>%1 foi chamada de uma linha de execução (thread) diferente da que chamou Initialize; o módulo de comandas só atende a linha de execução que o inicializou.</source>
        <translation>%1 se llamó desde un hilo de ejecución (thread) distinto del que llamó a Initialize; el módulo de comandas solo atiende al hilo que lo inicializó.</translation>
    </message>
</context>
</TS>
