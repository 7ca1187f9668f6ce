// The host's language: where the setting comes from, what Trad and the module then show, what the
// log keeps, and what stops a catalogue from shipping.
#include "catalogue_check/CatalogueCheck.h"
#include "dialog/DialogHarness.h"
#include "shared_services/Language.h"

#include "contracts/TBlendedBitBtn.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

// Holds TKT_LANGUAGE for as long as it lives. Its destructor also runs when an assertion leaves
// the test early, so later tests return to the host language.
struct LanguageSetting {
    explicit LanguageSetting(const QByteArray &value) { qputenv("TKT_LANGUAGE", value); }
    ~LanguageSetting()
    {
        qunsetenv("TKT_LANGUAGE");
        sharedservices::useHostLanguage();
    }
};

// The cases show the order: a setting in the environment wins over the file ("pt_BR" over "es");
// region and letter case are dropped ("ES-ar" gives es, "en_US" gives en); an unknown code such as
// "fr" gives Portuguese; a blank setting falls back to the file; extra bytes and whitespace around
// the code in the file are ignored.
TEST(HostLanguage, TheEnvironmentThenTheFileBesideTheProgramElsePortugueseWhateverTheLocale)
{
    struct Case { const char *environment; const char *file; const char *language; };
    const Case cases[] = {
        {nullptr, nullptr, "pt_BR"}, {"es", nullptr, "es"},  {"en_US", nullptr, "en"}, {"ES-ar", nullptr, "es"},
        {nullptr, "\xEF\xBB\xBF\n en \n", "en"}, {"pt_BR", "es", "pt_BR"}, {"fr", nullptr, "pt_BR"},
        {"  ", "es", "es"},
    };
    // With the default locale Spanish, a result that followed the locale would give es in the
    // first case; expecting pt_BR there shows the locale is not read. The C locale is restored at
    // the end.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.environment ? c.environment : "-") << " / " << (c.file ? c.file : "-"));
        // Each case has its own empty folder, so the file of an earlier case cannot be read in a
        // later one.
        QTemporaryDir dir;
        if (c.file) {
            QFile file(dir.filePath(QStringLiteral("tkt00740.lang")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The QFile closes when this block ends, so the text is on disk before languageFor
            // reads the folder.
            file.write(c.file);
        }
        if (c.environment)
            qputenv("TKT_LANGUAGE", c.environment);
        else
            qunsetenv("TKT_LANGUAGE");
        EXPECT_EQ(sharedservices::languageFor(dir.path()), QLatin1String(c.language));
    }
    qunsetenv("TKT_LANGUAGE");
    QLocale::setDefault(QLocale::c());
}

// The main path in Spanish: captions, hints, the message table with its keys, column titles, a
// refusal and the question; the log keeps the Portuguese.
TEST(Trad, TheDialogSpeaksTheHostsLanguageAndTheLogKeepsTheSource)
{
    // A handler that captures nothing can be passed as a plain function, so it writes to a static
    // list; the list is cleared because a static outlives an earlier run of this test.
    static QStringList logged;
    logged.clear();
    // The handler collects everything logged while the dialog lives; the previous handler is
    // restored after the block, so that the setting and the harness are gone before logging goes
    // back to normal.
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        logged << text;
    });
    {
        LanguageSetting spanish("es");
        DialogHarness h;
        Cli_tkt00740::TfrmCriaComanda &f = h.open();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Información general de la comanda"));
        EXPECT_EQ(f.findChild<QLabel *>(QStringLiteral("lblInfGarcom"))->text(), QStringLiteral("Indique el mesero"));
        EXPECT_EQ(f.spbVendedor()->toolTip(), QStringLiteral("Buscar mesero (Alt + G)"));
        // The table keeps all 27 messages in key order, so a message can also be read by index,
        // here the customer-code prompt.
        ASSERT_EQ(f.msgPadrao.Messages.size(), 27);
        EXPECT_EQ(f.msgPadrao.Messages[19], QStringLiteral("Cod_Cons|Digite el código del cliente"));
        EXPECT_EQ(f.msg(QStringLiteral("Mesa_NInf")), QStringLiteral("Mesa no indicada."));
        EXPECT_EQ(f.cdsGarcomAux.field(QStringLiteral("NMFANVEN")).displayLabel, QStringLiteral("Nombre del mesero"));

        f.selectField(2);
        f.lblCdGarcom()->setText(QStringLiteral("3"));
        // Clearing the recorded calls first makes lastMessageText the refusal from this Vd_Geral,
        // not an earlier message.
        h.siblings.clearCalls();
        EXPECT_FALSE(f.Vd_Geral());
        EXPECT_EQ(h.siblings.lastMessageText(), QStringLiteral("El mesero no está asociado a la sucursal."));
        // The operator reads Spanish while the log keeps the Portuguese source, with the "notice:
        // " prefix, exactly once.
        EXPECT_TRUE(logged.filter(QStringLiteral("notice: Garçom não está associado a filial.")).size() == 1)
            << logged.join(QLatin1Char('\n')).toStdString();

        // With both search buttons disabled, Enter on the table field goes on to the confirmation
        // question, whose Spanish text is checked.
        f.spbPesqCons()->setEnabled(false);
        f.spbVendedor()->setEnabled(false);
        f.selectField(3);
        f.lblNrMesa()->setText(QStringLiteral("1"));
        h.siblings.clearCalls();
        f.enterStep();
        EXPECT_EQ(h.siblings.lastMessageText(), QStringLiteral("¿Confirma la apertura de la comanda?"));
    }
    qInstallMessageHandler(previous);
}

TEST(Catalogue, WhatKeepsACatalogueFromShipping)
{
    struct Case { const char *translation; const char *fault; };
    // Each case puts one translation element after a source with two places, %1 and %2; a finished
    // translation with both places gives no fault. Unfinished counts even with text in it, and
    // vanished, blank, a lost place or no translation at all each give exactly one fault, named by
    // the phrase.
    const Case cases[] = {
        {"<translation>Waiter %1 of %2.</translation>", nullptr},
        {"<translation type=\"unfinished\"></translation>", "unfinished"},
        {"<translation type=\"unfinished\">Waiter %1 of %2.</translation>", "unfinished"},
        {"<translation type=\"vanished\">Waiter %1 of %2.</translation>", "gone from the code"},
        {"<translation> </translation>", "empty translation"},
        {"<translation>Waiter %1.</translation>", "places %1, the source %1 %2"},
        {"", "no translation"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.translation);
        const QByteArray ts = QByteArray("<TS><context><name>X</name><message><source>Garçom %1 de %2.</source>")
            + c.translation + "</message></context></TS>";
        const QStringList faults = catalogue::faultsOf(ts);
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(faults.size(), 1);
            EXPECT_TRUE(faults[0].contains(QLatin1String(c.fault))) << faults[0].toStdString();
        }
    }
}

TEST(Catalogue, AnErrorThrownWithABareTextIsFound)
{
    // Only the two throws built from a bare text are expected: the arg on a literal, and the
    // fromUtf8 text spread over two lines. The one wrapped in shownText, the one in untranslated
    // and the driver's own error text pass. A throw is reported at the line where it starts.
    const char *code = "throw tkt::Error(tkt::shownText(\"C\", \"Falhou.\"));\n"
                       "throw tkt::Error(QStringLiteral(\"Falhou %1.\").arg(x));\n"
                       "throw Timeout(\n    QString::fromUtf8(\"Esgotou.\"));\n"
                       "throw tkt::Error(tkt::untranslated(QStringLiteral(\"not JSON\")));\n"
                       "throw tkt::Error(query.lastError().text());\n";
    const QStringList faults = catalogue::unmarkedErrorsOf(QStringLiteral("a.cpp"), QString::fromUtf8(code));
    ASSERT_EQ(faults.size(), 2) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faults[0].startsWith(QLatin1String("a.cpp:2:")));
    EXPECT_TRUE(faults[1].startsWith(QLatin1String("a.cpp:3:")));
}

// A port that takes the connection and never says a word, as a server that hangs does: the
// system completes the connection, and nothing here ever accepts or answers it.
struct SilentPort {
    // The system completes connections into the listen backlog by itself; as nothing calls
    // nextPendingConnection, a client connects and then waits for ever.
    QTcpServer server;
    // Stays 0 when listening fails, which leaves the log-in case pointing at port 0.
    int port = 0;
    SilentPort()
    {
        if (server.listen(QHostAddress::LocalHost))
            port = server.serverPort();
    }
};

// Opens the SQLite file under its own connection name and runs the statements in order, failing
// the test at the first one refused. The connection stays registered, and open, after the function
// returns, so a lock taken here is held until the test removes the connection by name.
void runOn(const QString &file, const QStringList &statements, const QString &name = QStringLiteral("store"))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    for (const QString &statement : statements)
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
}

// What the operator reads when the comanda cannot work, in each language: the module's sentence in
// the host's language around the driver's words, and with no setting the Portuguese as ever.
class FailureTexts : public testing::TestWithParam<int> {}; // the lead's column: no setting, es, en

// The parameter is both the column of the expected lead (0 Portuguese, 1 Spanish, 2 English) and
// the language set for the test.
TEST_P(FailureTexts, NoPortugueseSentenceOfTheModuleInAnotherLanguage)
{
    // Empty for parameter 0, so that case runs with no setting at all; otherwise the setting lives
    // until the end of the test.
    std::optional<LanguageSetting> language;
    if (GetParam())
        language.emplace(GetParam() == 1 ? "es" : "en");
    struct Case { const char *what; std::function<void(DialogHarness &)> cause; const char *lead[3]; };
    // One port for all cases; only the log-in timeout case connects to it, and with Connect
    // Timeout=1 it fails after a second instead of hanging.
    const SilentPort silent;
    const QString postgres =
        QStringLiteral("Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=127.0.0.1;Database=x;Uid=u;");
    const Case cases[] = {
        {"server refuses the log-in", [&](DialogHarness &h) { h.siblings.setConnectionString(postgres + "Port=1"); },
         {"Não foi possível conectar ao banco de dados: ", "No se pudo conectar a la base de datos: ",
          "Could not connect to the database: "}},
        {"log-in runs out",
         [&](DialogHarness &h) {
             h.siblings.setConnectionString(postgres + QStringLiteral("Port=%1;Connect Timeout=1").arg(silent.port));
         },
         {"Não foi possível conectar ao banco de dados: ", "No se pudo conectar a la base de datos: ",
          "Could not connect to the database: "}},
        {"statement runs out",
         [](DialogHarness &h) {
             // A second connection holds an exclusive lock on the store file, so the dialog's
             // statements wait until their one-second command timeout runs out.
             runOn(QDir(h.folder()).filePath("demo.db"), {"BEGIN EXCLUSIVE"}, "locker");
             h.siblings.setConnectionString(h.connectionString() + ";Command Timeout=1");
         },
         {"não respondeu em 1 segundos. Tente", "no respondió en 1 segundos. Inténtelo", "did not answer within 1 seconds. Please"}},
        {"connection string cannot be read", [](DialogHarness &h) { h.siblings.setConnectionString("Provider=SQLite;Data Source"); },
         {"Texto de conexão inválido: falta", "Cadena de conexión no válida: falta", "Invalid connection string: \"=\" missing"}},
        {"damaged .cds file", [](DialogHarness &h) { QFile(QDir(h.folder()).filePath("PARAMETROSQOR.CDS")).resize(37); },
         {"está danificado: o pacote de dados está cortado", "está dañado: el paquete de datos está cortado",
          "is damaged: the data packet is cut off"}},
        {"a value of the wrong type",
         [](DialogHarness &h) {
             // The MESA table is rebuilt with the same rows but with the text 'x' in its integer
             // column, so reading it meets a value of the wrong type.
             runOn(QDir(h.folder()).filePath("demo.db"),
                   {"ALTER TABLE MESA RENAME TO M",
                    "CREATE TABLE MESA (CDFILIAL VARCHAR(4), CDLOJA VARCHAR(4), NRMESA VARCHAR(4), NMMESA VARCHAR(30), "
                    "IDSTMESAAUX INTEGER)",
                    "INSERT INTO MESA SELECT CDFILIAL, CDLOJA, NRMESA, NMMESA, 'x' FROM M"});
         },
         {"O valor \"x\" da coluna IDSTMESAAUX não é do tipo", "El valor \"x\" de la columna IDSTMESAAUX no es del tipo",
          "The value \"x\" of the column IDSTMESAAUX is not of the type"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            DialogHarness h;
            c.cause(h);
            DialogPresets presets;
            presets.mesa = QStringLiteral("1");
            h.open(presets);
            // Error boxes and notices are read together: the lead in the chosen language must
            // appear in one of them, and with a language set, no single text may still carry the
            // Portuguese lead.
            const QStringList shown = h.errorBoxes + h.siblings.messages();
            const QString all = shown.join(u'\n');
            EXPECT_TRUE(all.contains(QString::fromUtf8(c.lead[GetParam()]))) << all.toStdString();
            for (const QString &text : shown)
                EXPECT_TRUE(GetParam() == 0 || !text.contains(QString::fromUtf8(c.lead[0]))) << text.toStdString();
        }
        // Runs once the harness is gone: both named connections are dropped, the lock is released,
        // and the next case can register the names again.
        for (const QString &name : {QStringLiteral("store"), QStringLiteral("locker")})
            QSqlDatabase::removeDatabase(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FailureTexts, testing::Values(0, 1, 2), [](const testing::TestParamInfo<int> &info) {
    // Names the variants no_setting, es and en instead of 0, 1 and 2.
    return std::string(std::array{"no_setting", "es", "en"}[info.param]);
});

} // namespace
