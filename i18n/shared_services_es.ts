<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Mensagem</name>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MensagemMetodo</name>
    <message>
        <source>o serviço falhou sem informar o motivo</source>
        <translation>el servicio falló sin indicar el motivo</translation>
    </message>
    <message>
        <source>resultado inválido</source>
        <translation>resultado no válido</translation>
    </message>
    <message>
        <source>Erro em %1 (%2): %3</source>
        <translation>Error en %1 (%2): %3</translation>
    </message>
    <message>
        <source>Erro em %1 (%2) com os argumentos %3: %4</source>
        <translation>Error en %1 (%2) con los argumentos %3: %4</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Arquivo de sessão %1 não encontrado.</source>
        <translation>No se encontró el archivo de sesión %1.</translation>
    </message>
    <message>
        <source>A sessão do banco de dados não pode ser preparada: a conexão não está aberta.</source>
        <translation>No se puede preparar la sesión de la base de datos: la conexión no está abierta.</translation>
    </message>
    <message>
        <source>A sessão do banco de dados não pode ser preparada: tipo de banco de dados desconhecido.</source>
        <translation>No se puede preparar la sesión de la base de datos: tipo de base de datos desconocido.</translation>
    </message>
    <message>
        <source>A sessão do banco de dados %1 não pôde ser preparada: %2</source>
        <translation>No se pudo preparar la sesión de la base de datos %1: %2</translation>
    </message>
    <message>
        <source>Erro de banco de dados sem descrição.</source>
        <translation>Error de base de datos sin descripción.</translation>
    </message>
    <message>
        <source>Erro de banco de dados.</source>
        <translation>Error de base de datos.</translation>
    </message>
</context>
<context>
    <name>TADOSqlStorage</name>
    <message>
        <source>O texto SQL não pode ser aplicado: nenhuma consulta vinculada.</source>
        <translation>El texto SQL no se puede aplicar: no hay consulta vinculada.</translation>
    </message>
    <message>
        <source>O texto SQL não pode ser escolhido: tipo de banco de dados desconhecido.</source>
        <translation>El texto SQL no se puede elegir: tipo de base de datos desconocido.</translation>
    </message>
    <message>
        <source>Não há texto SQL para o banco de dados %1 (%2).</source>
        <translation>No hay texto SQL para la base de datos %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TMessages</name>
    <message>
        <source>Não foi possível ler a tabela de mensagens %1: %2</source>
        <translation>No se pudo leer la tabla de mensajes %1: %2</translation>
    </message>
</context>
<context>
    <name>TouchMensagem</name>
    <message>
        <source>Crachá</source>
        <translation>Gafete</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
