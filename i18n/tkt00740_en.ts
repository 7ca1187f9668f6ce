<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Cli_tkt00740</name>
    <message>
        <source>A consulta de consumidores não trouxe a coluna %1.</source>
        <translation>The consumer query did not return the column %1.</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>Cli_tkt00740::TfrmCriaComanda</name>
    <message>
        <source>Confirma a Abertura da Comanda?</source>
        <translation>Open this tab?</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome do Garçom</source>
        <translation>Waiter name</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nome da Mesa</source>
        <translation>Table name</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Texto de conexão inválido: falta &quot;=&quot; depois de &quot;%1&quot;.</source>
        <translation>Invalid connection string: &quot;=&quot; missing after &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Texto de conexão inválido: há um valor sem nome.</source>
        <translation>Invalid connection string: a value has no name.</translation>
    </message>
    <message>
        <source>Texto de conexão inválido: o valor de &quot;%1&quot; não fecha as aspas.</source>
        <translation>Invalid connection string: the value of &quot;%1&quot; does not close its quotes.</translation>
    </message>
    <message>
        <source>Texto de conexão inválido: há texto depois das aspas do valor de &quot;%1&quot;.</source>
        <translation>Invalid connection string: there is text after the quotes of the value of &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Texto de conexão inválido: &quot;%1&quot; deve ser um número de segundos de 0 a 86400, e não &quot;%2&quot;.</source>
        <translation>Invalid connection string: &quot;%1&quot; must be a number of seconds from 0 to 86400, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>O texto de conexão SQLite não informa o arquivo do banco de dados (Data Source).</source>
        <translation>The SQLite connection string does not name the database file (Data Source).</translation>
    </message>
    <message>
        <source>O texto de conexão não informa o servidor SQL Server (Data Source).</source>
        <translation>The connection string does not name the SQL Server server (Data Source).</translation>
    </message>
    <message>
        <source>O texto de conexão não informa o serviço Oracle (Data Source).</source>
        <translation>The connection string does not name the Oracle service (Data Source).</translation>
    </message>
    <message>
        <source>O texto de conexão ODBC (MSDASQL) não informa a fonte de dados.</source>
        <translation>The ODBC (MSDASQL) connection string does not name the data source.</translation>
    </message>
    <message>
        <source>O provedor &quot;%1&quot; do texto de conexão não é suportado.</source>
        <translation>The connection string&apos;s provider &quot;%1&quot; is not supported.</translation>
    </message>
    <message>
        <source>Erro ao preparar a consulta: %1</source>
        <translation>Error preparing the query: %1</translation>
    </message>
    <message>
        <source>Erro ao executar a consulta: %1</source>
        <translation>Error running the query: %1</translation>
    </message>
    <message>
        <source>o texto não tem comando SQL</source>
        <translation>the text holds no SQL statement</translation>
    </message>
    <message>
        <source>a consulta tem %1 marcadores de parâmetro e recebeu %2 valores.</source>
        <translation>the query has %1 parameter markers and received %2 values.</translation>
    </message>
    <message>
        <source>o driver %1 não é atendido.</source>
        <translation>the driver %1 is not supported.</translation>
    </message>
    <message>
        <source>o driver não informou o motivo.</source>
        <translation>the driver gave no reason.</translation>
    </message>
    <message>
        <source>Erro ao ler as linhas da consulta: %1</source>
        <translation>Error reading the query&apos;s rows: %1</translation>
    </message>
    <message>
        <source>Erro ao ler as colunas da consulta: %1</source>
        <translation>Error reading the query&apos;s columns: %1</translation>
    </message>
    <message>
        <source>Erro ao preparar a consulta: a conexão ODBC não está aberta.</source>
        <translation>Error preparing the query: the ODBC connection is not open.</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; da coluna %2 não é do tipo %3.</source>
        <translation>The value &quot;%1&quot; of the column %2 is not of the type %3.</translation>
    </message>
    <message>
        <source>A consulta não tem o parâmetro %1.</source>
        <translation>The query has no parameter %1.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados não está aberta.</source>
        <translation>The connection to the database is not open.</translation>
    </message>
    <message>
        <source>A consulta não tem texto SQL.</source>
        <translation>The query has no SQL text.</translation>
    </message>
    <message>
        <source>O valor do parâmetro %1 contém um caractere nulo, que não pode ser enviado ao banco de dados.</source>
        <translation>The value of the parameter %1 holds a null character, which cannot be sent to the database.</translation>
    </message>
    <message>
        <source>A consulta não tem a coluna %1.</source>
        <translation>The query has no column %1.</translation>
    </message>
    <message>
        <source>A consulta não está em uma linha para ler a coluna %1.</source>
        <translation>The query is not on a row to read the column %1.</translation>
    </message>
    <message>
        <source>A consulta não foi aberta: não há lista de campos.</source>
        <translation>The query was not opened: there is no field list.</translation>
    </message>
    <message>
        <source>A consulta não está aberta.</source>
        <translation>The query is not open.</translation>
    </message>
    <message>
        <source>o driver %1 do Qt não está instalado.</source>
        <translation>the Qt driver %1 is not installed.</translation>
    </message>
    <message>
        <source>o servidor não respondeu em %1 segundos.</source>
        <translation>the server did not answer within %1 seconds.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados: %1</source>
        <translation>Could not connect to the database: %1</translation>
    </message>
    <message>
        <source>Texto SQL da consulta %1 não encontrado.</source>
        <translation>The SQL text of the query %1 was not found.</translation>
    </message>
</context>
<context>
    <name>Dataset</name>
    <message>
        <source>Não foi possível abrir o arquivo de tabela &quot;%1&quot;: %2</source>
        <translation>Could not open the table file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo de tabela &quot;%1&quot;: %2</source>
        <translation>Could not read the table file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo de tabela &quot;%1&quot;: %2</source>
        <translation>Could not write the table file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>O arquivo de tabela &quot;%1&quot; está danificado: %2</source>
        <translation>The table file &quot;%1&quot; is damaged: %2</translation>
    </message>
    <message>
        <source>o arquivo não existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>A tabela não tem o campo &quot;%1&quot;</source>
        <translation>The table has no field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A tabela não tem linha atual</source>
        <translation>The table has no current row</translation>
    </message>
    <message>
        <source>A linha %1 está fora do intervalo (a tabela mostra %2 linhas)</source>
        <translation>Row %1 is out of range (the table shows %2 rows)</translation>
    </message>
    <message>
        <source>A linha %1 tem %2 valores para %3 campos</source>
        <translation>Row %1 has %2 values for %3 fields</translation>
    </message>
    <message>
        <source>Linha %1: o valor &quot;%2&quot; não cabe no campo &quot;%3&quot; (%4)</source>
        <translation>Row %1: the value &quot;%2&quot; does not fit the field &quot;%3&quot; (%4)</translation>
    </message>
    <message>
        <source>O valor &quot;%1&quot; não cabe no campo &quot;%2&quot; (%3)</source>
        <translation>The value &quot;%1&quot; does not fit the field &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>Um campo está sem nome</source>
        <translation>A field has no name</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; tem o código de tipo desconhecido %2</source>
        <translation>The field &quot;%1&quot; has the unknown type code %2</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; tem a largura impossível %2</source>
        <translation>The field &quot;%1&quot; has the impossible width %2</translation>
    </message>
    <message>
        <source>O campo &quot;%1&quot; aparece duas vezes</source>
        <translation>The field &quot;%1&quot; appears twice</translation>
    </message>
    <message>
        <source>Não foi possível gravar o pacote de dados: a linha %1, campo &quot;%2&quot; (%3), contém &quot;%4&quot;, que não cabe no campo</source>
        <translation>Could not write the data packet: row %1, field &quot;%2&quot; (%3), holds &quot;%4&quot;, which does not fit the field</translation>
    </message>
    <message>
        <source>Não foi possível gravar o pacote de dados: a linha %1 tem %2 valores para %3 campos</source>
        <translation>Could not write the data packet: row %1 has %2 values for %3 fields</translation>
    </message>
    <message>
        <source>Este pacote de dados já foi concluído</source>
        <translation>This data packet is already finished</translation>
    </message>
    <message>
        <source>um inteiro</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>uma sequência de bytes</source>
        <translation>a byte string</translation>
    </message>
    <message>
        <source>texto</source>
        <translation>text</translation>
    </message>
    <message>
        <source>uma lista</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>um mapa</source>
        <translation>a map</translation>
    </message>
    <message>
        <source>a tag %1</source>
        <translation>the tag %1</translation>
    </message>
    <message>
        <source>um número de ponto flutuante</source>
        <translation>a floating-point number</translation>
    </message>
    <message>
        <source>um valor booleano</source>
        <translation>a boolean</translation>
    </message>
    <message>
        <source>nulo</source>
        <translation>null</translation>
    </message>
    <message>
        <source>indefinido</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>um valor simples</source>
        <translation>a simple value</translation>
    </message>
    <message>
        <source>nada</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>nenhum erro</source>
        <translation>no error</translation>
    </message>
    <message>
        <source>erro desconhecido</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>leitura além do fim dos dados</source>
        <translation>read past the end of the data</translation>
    </message>
    <message>
        <source>erro de leitura</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>dados a mais no fim</source>
        <translation>extra data at the end</translation>
    </message>
    <message>
        <source>fim inesperado dos dados</source>
        <translation>unexpected end of the data</translation>
    </message>
    <message>
        <source>marca de fim (break) fora do lugar</source>
        <translation>end mark (break) out of place</translation>
    </message>
    <message>
        <source>tipo de item desconhecido</source>
        <translation>unknown item type</translation>
    </message>
    <message>
        <source>tipo de item não permitido neste lugar</source>
        <translation>item type not allowed here</translation>
    </message>
    <message>
        <source>número com codificação inválida</source>
        <translation>number with an invalid encoding</translation>
    </message>
    <message>
        <source>valor simples com codificação inválida</source>
        <translation>simple value with an invalid encoding</translation>
    </message>
    <message>
        <source>texto com UTF-8 inválido</source>
        <translation>text with invalid UTF-8</translation>
    </message>
    <message>
        <source>dados grandes demais</source>
        <translation>data too large</translation>
    </message>
    <message>
        <source>listas e mapas aninhados fundo demais</source>
        <translation>lists and maps nested too deep</translation>
    </message>
    <message>
        <source>tipo de item não suportado</source>
        <translation>unsupported item type</translation>
    </message>
    <message>
        <source>erro de CBOR %1</source>
        <translation>CBOR error %1</translation>
    </message>
    <message>
        <source>o pacote de dados está vazio</source>
        <translation>the data packet is empty</translation>
    </message>
    <message>
        <source>o pacote de dados está cortado no byte %1</source>
        <translation>the data packet is cut off at byte %1</translation>
    </message>
    <message>
        <source>o pacote de dados declara um tamanho impossível no byte %1</source>
        <translation>the data packet declares an impossible length at byte %1</translation>
    </message>
    <message>
        <source>o pacote de dados está malformado no byte %1: %2</source>
        <translation>the data packet is malformed at byte %1: %2</translation>
    </message>
    <message>
        <source>pacote de dados inválido no byte %1: %2</source>
        <translation>invalid data packet at byte %1: %2</translation>
    </message>
    <message>
        <source>um pacote de dados é um mapa CBOR, e este é %1</source>
        <translation>a data packet is a CBOR map, and this is %1</translation>
    </message>
    <message>
        <source>as chaves do pacote devem ser texto, e esta é %1</source>
        <translation>the packet&apos;s keys must be text, and this one is %1</translation>
    </message>
    <message>
        <source>a chave %1 aparece duas vezes</source>
        <translation>the key %1 appears twice</translation>
    </message>
    <message>
        <source>falta a chave %1</source>
        <translation>the key %1 is missing</translation>
    </message>
    <message>
        <source>&quot;format&quot; deve ser texto, mas é %1</source>
        <translation>&quot;format&quot; must be text, but is %1</translation>
    </message>
    <message>
        <source>não é um pacote de dados deste tipo: o formato é %1, o esperado é %2</source>
        <translation>not a data packet of this kind: the format is %1, expected %2</translation>
    </message>
    <message>
        <source>&quot;version&quot; deve ser um inteiro, mas é %1</source>
        <translation>&quot;version&quot; must be an integer, but is %1</translation>
    </message>
    <message>
        <source>a versão %1 do pacote de dados não é suportada (este leitor conhece a versão %2)</source>
        <translation>version %1 of the data packet is not supported (this reader knows version %2)</translation>
    </message>
    <message>
        <source>%1 bytes a mais depois do pacote</source>
        <translation>%1 extra bytes after the packet</translation>
    </message>
    <message>
        <source>&quot;fields&quot; deve ser uma lista, mas é %1</source>
        <translation>&quot;fields&quot; must be a list, but is %1</translation>
    </message>
    <message>
        <source>o campo %1 deve ser um mapa, mas é %2</source>
        <translation>field %1 must be a map, but is %2</translation>
    </message>
    <message>
        <source>o campo %1 tem uma chave que é %2, e não texto</source>
        <translation>field %1 has a key that is %2, not text</translation>
    </message>
    <message>
        <source>o campo %1 tem a chave %2 duas vezes</source>
        <translation>field %1 has the key %2 twice</translation>
    </message>
    <message>
        <source>campo %1: %2 deve ser %3, mas é %4</source>
        <translation>field %1: %2 must be %3, but is %4</translation>
    </message>
    <message>
        <source>o campo %1 tem o nome vazio</source>
        <translation>field %1 has an empty name</translation>
    </message>
    <message>
        <source>o campo %1 tem o código de tipo desconhecido %2</source>
        <translation>field %1 has the unknown type code %2</translation>
    </message>
    <message>
        <source>o campo %1 tem a largura impossível %2 (o permitido é de 0 a %3)</source>
        <translation>field %1 has the impossible width %2 (0 to %3 allowed)</translation>
    </message>
    <message>
        <source>falta a chave %2 no campo %1</source>
        <translation>field %1 lacks the key %2</translation>
    </message>
    <message>
        <source>o nome de campo %1 aparece duas vezes</source>
        <translation>the field name %1 appears twice</translation>
    </message>
    <message>
        <source>&quot;rows&quot; deve ser uma lista, mas é %1</source>
        <translation>&quot;rows&quot; must be a list, but is %1</translation>
    </message>
    <message>
        <source>a linha %1 deve ser uma lista, mas é %2</source>
        <translation>row %1 must be a list, but is %2</translation>
    </message>
    <message>
        <source>a linha %1 tem %2 valores para %3 campos</source>
        <translation>row %1 has %2 values for %3 fields</translation>
    </message>
    <message>
        <source>a linha %1 tem mais valores que os %2 campos</source>
        <translation>row %1 has more values than the %2 fields</translation>
    </message>
    <message>
        <source>linha %1, campo %2 (%3): não pode conter %4</source>
        <translation>row %1, field %2 (%3): cannot hold %4</translation>
    </message>
    <message>
        <source>linha %1, campo %2: a tag %3 deve conter texto, mas contém %4</source>
        <translation>row %1, field %2: the tag %3 must hold text, but holds %4</translation>
    </message>
    <message>
        <source>linha %1, campo %2: %3 não é uma data (yyyy-MM-dd)</source>
        <translation>row %1, field %2: %3 is not a date (yyyy-MM-dd)</translation>
    </message>
    <message>
        <source>linha %1, campo %2: %3 não é uma data e hora (yyyy-MM-ddTHH:mm:ss)</source>
        <translation>row %1, field %2: %3 is not a date and time (yyyy-MM-ddTHH:mm:ss)</translation>
    </message>
    <message>
        <source>campo %1</source>
        <translation>field %1</translation>
    </message>
    <message>
        <source>linha %1, campo %2</source>
        <translation>row %1, field %2</translation>
    </message>
    <message>
        <source>%1: o inteiro %2 está fora do intervalo de 64 bits</source>
        <translation>%1: the integer %2 is outside the 64-bit range</translation>
    </message>
    <message>
        <source>%1: o inteiro negativo está fora do intervalo de 64 bits</source>
        <translation>%1: the negative integer is outside the 64-bit range</translation>
    </message>
</context>
<context>
    <name>ServerWait</name>
    <message>
        <source>O servidor do banco de dados da loja não respondeu em %1 segundos. Tente novamente.</source>
        <translation>The store&apos;s database server did not answer within %1 seconds. Please try again.</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>O módulo de dados das validações não foi criado.</source>
        <translation>The validations&apos; data module was not created.</translation>
    </message>
    <message>
        <source>Erro desconhecido ao executar o serviço.</source>
        <translation>Unknown error running the service.</translation>
    </message>
</context>
<context>
    <name>TfrmCriaComanda</name>
    <message>
        <source>Informações Gerais da Comanda</source>
        <translation>Tab details</translation>
    </message>
    <message>
        <source>Informe o consumidor</source>
        <translation>Enter the guest</translation>
    </message>
    <message>
        <source>(Digite o Código, Nr. Crachá, CPF, Identidade ou Cód. Externo)</source>
        <translation>(Code, badge no., CPF, ID or external code)</translation>
    </message>
    <message>
        <source>Pesquisar consumidor (Alt+C)</source>
        <translation>Search guest (Alt+C)</translation>
    </message>
    <message>
        <source>Alt + T (Teclado)</source>
        <translation>Alt + T (Keypad)</translation>
    </message>
    <message>
        <source>Alterar Dados Consumidor (Alt + P)</source>
        <translation>Edit guest details (Alt + P)</translation>
    </message>
    <message>
        <source>Informe o garçom</source>
        <translation>Enter the waiter</translation>
    </message>
    <message>
        <source>Pesquisar garçom (Alt + G)</source>
        <translation>Search waiter (Alt + G)</translation>
    </message>
    <message>
        <source>Informe o número da mesa</source>
        <translation>Enter the table number</translation>
    </message>
    <message>
        <source>Pesquisar mesa (Alt + M)</source>
        <translation>Search table (Alt + M)</translation>
    </message>
    <message>
        <source>Concluir Pedido</source>
        <translation>Finish order</translation>
    </message>
    <message>
        <source>Garçom não cadastrado.</source>
        <comment>Vendedor_NCad</comment>
        <translation>Waiter not registered.</translation>
    </message>
    <message>
        <source>Garçom não informado.</source>
        <comment>Vendedor_NInf</comment>
        <translation>No waiter entered.</translation>
    </message>
    <message>
        <source>Digite o código do garçom.</source>
        <comment>Cod_Vend</comment>
        <translation>Type the waiter code.</translation>
    </message>
    <message>
        <source>Digite o código da mesa.</source>
        <comment>Cod_Mesa</comment>
        <translation>Type the table code.</translation>
    </message>
    <message>
        <source>Mesa não informada.</source>
        <comment>Mesa_Ninf</comment>
        <translation>No table entered.</translation>
    </message>
    <message>
        <source>Mesa não cadastrada.</source>
        <comment>Mesa_Ncad</comment>
        <translation>Table not registered.</translation>
    </message>
    <message>
        <source>Digite o código do consumidor.</source>
        <comment>Cod_Cons</comment>
        <translation>Type the guest code.</translation>
    </message>
    <message>
        <source>Consumidor não informado.</source>
        <comment>Cons_Ninf</comment>
        <translation>No guest entered.</translation>
    </message>
    <message>
        <source>Consumidor não cadastrado.</source>
        <comment>Cons_NCad</comment>
        <translation>Guest not registered.</translation>
    </message>
    <message>
        <source>Consumidor não cadastrado.Deseja cadastrar ?</source>
        <comment>ConsNCad</comment>
        <translation>Guest not registered. Register now?</translation>
    </message>
    <message>
        <source>Informa consumidor na comanda.</source>
        <comment>Consum_Coman</comment>
        <translation>Enter the guest of the tab.</translation>
    </message>
    <message>
        <source>Informação do Garçom.</source>
        <comment>Inf_garcon</comment>
        <translation>Waiter.</translation>
    </message>
    <message>
        <source>Garçom não cadastrado ou operador vinculado não está ativo.</source>
        <comment>Gar_N_Cad</comment>
        <translation>Waiter not registered, or the linked operator is not active.</translation>
    </message>
    <message>
        <source>Garçom não está associado a filial.</source>
        <comment>Vend_N_Filial</comment>
        <translation>The waiter is not linked to this branch.</translation>
    </message>
    <message>
        <source>Garçom não está associado ao caixa.</source>
        <comment>Vend_N_Caixa</comment>
        <translation>The waiter is not linked to this till.</translation>
    </message>
    <message>
        <source>Garçom não possui operador associado.</source>
        <comment>Gar_N_Assoc</comment>
        <translation>The waiter has no linked operator.</translation>
    </message>
    <message>
        <source>Operador não está associado a filial.</source>
        <comment>Ope_N_Assoc</comment>
        <translation>The operator is not linked to this branch.</translation>
    </message>
    <message>
        <source>Informação da Mesa</source>
        <comment>Inf_Mesa</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Informação do Consumidor</source>
        <comment>Inf_Cons</comment>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Digite o código do consumidor</source>
        <comment>Cod_Cons</comment>
        <translation>Type the guest code</translation>
    </message>
    <message>
        <source>Operação bloqueada. Arquivo referente ao cadastro de consumidor não encontrado.</source>
        <comment>Ope_N_Cons</comment>
        <translation>Operation blocked. The guest register file was not found.</translation>
    </message>
    <message>
        <source>Abertura de Comanda</source>
        <comment>inc_comanda</comment>
        <translation>Open tab</translation>
    </message>
    <message>
        <source>Informaçoes da Comanda</source>
        <comment>inf_comanda</comment>
        <translation>Tab details</translation>
    </message>
    <message>
        <source>Deseja realizar a venda para este crachá bloqueado?</source>
        <comment>CRACHA_BLOQ</comment>
        <translation>Sell to this blocked badge?</translation>
    </message>
    <message>
        <source>Operação bloqueada. Consumidor inativo, favor verificar parametrização no sistema gestão de vendas.</source>
        <comment>Escopo_KLNB</comment>
        <translation>Operation blocked. Inactive guest: check the settings in the sales management system.</translation>
    </message>
    <message>
        <source>Operação bloqueada. A mesa está ocupada no modo de venda mesa. Ela precisa ser fechada para poder ser associada a uma comanda.</source>
        <comment>Mesa_Uso</comment>
        <translation>Operation blocked. The table is taken in table-sale mode. It must be closed before it can be linked to a tab.</translation>
    </message>
</context>
<context>
    <name>tkt00740</name>
    <message>
        <source>O módulo de comandas não foi inicializado: o sistema deve chamar Initialize antes de %1.</source>
        <translation>The tab module was not initialized: the system must call Initialize before %1.</translation>
    </message>
    <message>
        <source>O módulo de comandas já foi finalizado (Finalize): %1 não pode mais ser chamada.</source>
        <translation>The tab module was already finalized (Finalize): %1 can no longer be called.</translation>
    </message>
    <message>
        <source>%1 foi chamada de uma linha de execução (thread) diferente da que chamou Initialize; o módulo de comandas só atende a linha de execução que o inicializou.</source>
        <translation>%1 was called from a thread other than the one that called Initialize; the tab module serves only the thread that initialized it.</translation>
    </message>
</context>
</TS>
