// Construction, creation, showing, closing and exit of the comanda dialog, and field selection.
#include "Cli_tkt00740/TfrmCriaComanda.h"

#include "Cli_tkt00740/EventGuard.h"
#include "Cli_tkt00740/Globals.h"
#include "Cli_tkt00740/HostFolder.h"
#include "Cli_tkt00740/ShortPath.h"
#include "Cli_tkt00740/KeyCodes.h"
#include "Srv_tkt00740/Services.h"
#include "db/SqlText.h"
#include "Srv_tkt00740/TrdmConfComanda.h"
#include "contracts/Log.h"
#include "contracts/MessageForms.h"
#include "contracts/SharedServices.h"
#include "contracts/TBlendedBitBtn.h"
#include "ui_TfrmCriaComanda.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace Cli_tkt00740 {

namespace {

// The unit name handed to MensagemMetodo with every service result.
const QString kUnit = QStringLiteral("Cli_Tkt00740");

// Every designed field is a String. A null label leaves displayLabel empty, and that empty label
// stays untranslated in loadServiceResult.
dataset::Field designField(const char *name, int width, const char *label = nullptr, bool visible = true)
{
    dataset::Field f;
    f.name = QLatin1String(name);
    f.type = dataset::FieldType::String;
    f.width = width;
    f.displayLabel = label ? QString::fromUtf8(label) : QString();
    f.visible = visible;
    return f;
}

} // namespace

// Both queries are bound to adcInfComanda, so that connection must be declared before them in the
// class to be built first.
TfrmCriaComanda::TfrmCriaComanda(QWidget *owner)
    : QDialog(owner)
    , adqConsumidor(adcInfComanda)
    , adqPesqConsumidor(adcInfComanda)
    , m_ui(new Ui::TfrmCriaComanda)
{
    m_ui->setupUi(this);
    // A touch window: no title bar, no system buttons, a fixed client area in the middle of the screen.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The fixed size is set before centring, so rect().center() uses the final client area.
    // Without a primary screen, the dialog stays where Qt places it.
    setFixedSize(461, 411);
    setFocusPolicy(Qt::StrongFocus);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    msgPadrao = contracts::TMessages::fromFile(QStringLiteral(":/tkt00740/msgPadrao.txt"));
    // This copy is taken before FormCreate runs Trad, so m_sourceMessages keeps the texts as
    // loaded; message() pairs them with msgPadrao's current text.
    m_sourceMessages = msgPadrao;
    designTables();
    bindComponents();

    // The hooks are set before FormCreate, so any connection adcInfComanda makes from then on gets
    // its connection string and its queries' SQL.
    adcInfComanda.beforeConnect = [this](db::Connection &c) { adcInfComandaBeforeConnect(c); };
    adcInfComanda.afterConnect = [this](db::Connection &c) { adcInfComandaAfterConnect(c); };

    // FormCreate runs last, once the tables, button bindings and connection hooks exist.
    guardEvent([this] { FormCreate(); });
}

TfrmCriaComanda::~TfrmCriaComanda()
{
    // The queries are closed before the connection they run on.
    adqConsumidor.close();
    adqPesqConsumidor.close();
    adcInfComanda.close();
    // The shared creation flag is cleared only when the global frmCriaComanda is this dialog, so
    // destroying another instance leaves it as it was.
    if (boIdCriado && frmCriaComanda == this)
        boIdCriado = false;
}

QLabel *TfrmCriaComanda::lblComanda() const { return m_ui->lblComanda; }
TBlendedBitBtn *TfrmCriaComanda::lblSair() const { return m_ui->lblSair; }
QLabel *TfrmCriaComanda::lblDadosCons() const { return m_ui->lblDadosCons; }
TBlendedBitBtn *TfrmCriaComanda::spbPesqCons() const { return m_ui->spbPesqCons; }
TBlendedBitBtn *TfrmCriaComanda::spbTecladoCons() const { return m_ui->spbTecladoCons; }
QLabel *TfrmCriaComanda::lblCdcons() const { return m_ui->lblCdcons; }
TBlendedBitBtn *TfrmCriaComanda::spbCredPes() const { return m_ui->spbCredPes; }
QLabel *TfrmCriaComanda::lblNmCons() const { return m_ui->lblNmCons; }
TBlendedBitBtn *TfrmCriaComanda::spbVendedor() const { return m_ui->spbVendedor; }
QLabel *TfrmCriaComanda::lblCdGarcom() const { return m_ui->lblCdGarcom; }
TBlendedBitBtn *TfrmCriaComanda::spbPesqMesa() const { return m_ui->spbPesqMesa; }
QLabel *TfrmCriaComanda::lblNrMesa() const { return m_ui->lblNrMesa; }
TBlendedBitBtn *TfrmCriaComanda::spdEnter() const { return m_ui->spdEnter; }
QLabel *TfrmCriaComanda::lblCodTela() const { return m_ui->lblCodTela; }

void TfrmCriaComanda::designTables()
{
    // The column titles are translated when rows are loaded (loadServiceResult), after Trad has
    // installed the host's language.
    cdsGarcomAux.setFields({designField("CDVENDEDOR", 4, QT_TR_NOOP("Código")),
                            designField("NMFANVEN", 50, QT_TR_NOOP("Nome do Garçom")),
                            designField("CDOPERADOR", 12, nullptr, false), designField("CDFILIAL", 4, nullptr, false),
                            designField("CDCAIXA", 3, nullptr, false), designField("HABILITADO", 1, nullptr, false)});
    cdsMesas.setFields({designField("NRMESA", 4, QT_TR_NOOP("Número")), designField("NMMESA", 30, QT_TR_NOOP("Nome da Mesa")),
                        designField("IDSTMESAAUX", 1)});
    // The client columns have no labels, so after a load they show the packet's field names
    // unchanged.
    cdsCliente.setFields({designField("CDCLIENTE", 21), designField("IDTPIJURCLIE", 1),
                          designField("NRINSJURCLIE", 20), designField("NMRAZSOCCLIE", 50),
                          designField("NMFANTCLIE", 50), designField("CDEXCLIENTE", 30),
                          designField("CDFILTABPREC", 4), designField("CDTABEPREC", 3)});
}

void TfrmCriaComanda::bindComponents()
{
    // Each button's handler is reached through a member pointer and runs inside guardEvent, just
    // like the clickable labels in eventFilter.
    auto onClick = [this](TBlendedBitBtn *button, void (TfrmCriaComanda::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { guardEvent([this, handler] { (this->*handler)(); }); });
    };
    onClick(m_ui->lblSair, &TfrmCriaComanda::lblSairClick);
    onClick(m_ui->spbPesqCons, &TfrmCriaComanda::spbPesqConsClick);
    onClick(m_ui->spbTecladoCons, &TfrmCriaComanda::spbTecladoConsClick);
    onClick(m_ui->spbCredPes, &TfrmCriaComanda::spbCredPesClick);
    onClick(m_ui->spbVendedor, &TfrmCriaComanda::spbVendedorClick);
    onClick(m_ui->spbPesqMesa, &TfrmCriaComanda::spbPesqMesaClick);
    onClick(m_ui->spdEnter, &TfrmCriaComanda::spdEnterClick);
    // These labels receive no clicks of their own; the filter below turns their left-button
    // releases into the row handlers.
    for (QLabel *label : {m_ui->lblCdcons, m_ui->lblCdGarcom, m_ui->lblNrMesa, m_ui->lblDadosCons})
        label->installEventFilter(this);
}

bool TfrmCriaComanda::eventFilter(QObject *watched, QEvent *event)
{
    // The action runs on the release, not the press, matching a button's click.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        void (TfrmCriaComanda::*handler)() = nullptr;
        if (watched == m_ui->lblCdcons)
            handler = &TfrmCriaComanda::bsdConsumidorClick;
        else if (watched == m_ui->lblCdGarcom)
            handler = &TfrmCriaComanda::bdsGarcomClick;
        else if (watched == m_ui->lblNrMesa)
            handler = &TfrmCriaComanda::bdsMesaClick;
        else if (watched == m_ui->lblDadosCons)
            handler = &TfrmCriaComanda::lblDadosConsClick;
        if (handler) {
            guardEvent([this, handler] { (this->*handler)(); });
            // Returning true consumes the release so the label does nothing further. Other events
            // and other widgets go on to QDialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TfrmCriaComanda::msg(const QString &key) const
{
    return msgPadrao.Msg(key);
}

tkt::ShownText TfrmCriaComanda::message(const QString &key) const
{
    return {m_sourceMessages.Msg(key), msgPadrao.Msg(key)};
}

void TfrmCriaComanda::notice(const tkt::ShownText &text) const
{
    // Also in the host's log, so a support technician can read what the operator was told.
    qCWarning(lcDialog).noquote() << "comanda" << stNrComanda << "notice:" << text.source;
    contracts::notice(text.shown, stIdEsquema);
}

void TfrmCriaComanda::loadServiceResult(dataset::Table &table, const QVariant &result, const QString &service,
                                        const QString &arguments)
{
    // The service's raw result is turned into a data packet by MensagemMetodo, which is also given
    // the service name and arguments.
    const QByteArray packet = contracts::MensagemMetodo(result, true, 0, service, kUnit, arguments, stIdEsquema);
    // The dialog's tables keep their column titles, in the host's language, and hidden columns
    // whatever the packet carries.
    const dataset::FieldList design = table.fields();
    table.loadPacket(packet);
    for (const dataset::Field &designed : design) {
        // A designed field missing from the packet is skipped, and a packet field with no design
        // keeps the label and visibility the packet gave it.
        if (!table.hasField(designed.name))
            continue;
        dataset::Field &loaded = table.field(designed.name);
        // The stored label is the QT_TR_NOOP source text, so tr here returns it in the language
        // Trad installed.
        loaded.displayLabel = designed.displayLabel.isEmpty() ? QString() : tr(designed.displayLabel.toUtf8().constData());
        loaded.visible = designed.visible;
    }
    // Callers read the current row right after loading, so the cursor is put on the first row.
    table.first();
}

void TfrmCriaComanda::FormCreate()
{
    // Trad comes first so the adjustSize calls below measure the translated captions.
    contracts::Trad(this);
    // The three captions have a place but no size of their own: each is as wide as its text in the
    // language and with the font this screen gives (Windows' Arial, Wine's or Linux's stand-in).
    for (QLabel *caption : {m_ui->lblInfConsumidor, m_ui->lblInfGarcom, m_ui->lblInfMesa})
        caption->adjustSize();
    // The service data module's connection is opened before any service call in FormShow.
    Srv_tkt00740::createDataModule().adcConfComanda.open();

    // A file whose short path (Windows) cannot be formed is taken as missing. It is read, and named
    // in a message, by the path the operator knows.
    const QString parameters = hostProgramFolder() + QStringLiteral("/PARAMETROSQOR.CDS");
    // When the file is missing, every st* parameter and boUtilizaImpFis keep whatever they already
    // held.
    if (!shortPathOf(parameters).isEmpty()) {
        cdsParametrosQor.loadFromFile(parameters);
        // Only the first row of the parameters file is read.
        cdsParametrosQor.first();
        stCdFilial = cdsParametrosQor.text(QStringLiteral("CDFILIAL"));
        stCdLoja = cdsParametrosQor.text(QStringLiteral("CDLOJA"));
        stCdCaixa = cdsParametrosQor.text(QStringLiteral("CDCAIXA"));
        stIdEsquema = cdsParametrosQor.text(QStringLiteral("IDESQUEMA"));
        stIdUtlSenhaOper = cdsParametrosQor.text(QStringLiteral("IDUTLSENHAOPER"));
        stCdCCusClie = cdsParametrosQor.text(QStringLiteral("CDCCUSCLIE"));
        boUtilizaImpFis = cdsParametrosQor.value(QStringLiteral("UTILIZAIMPFIS")).toBool();
        stIdPerVenConInat = cdsParametrosQor.text(QStringLiteral("IDPERVENCONINAT"));
        stIdConsCampFidel = cdsParametrosQor.text(QStringLiteral("IDCONSCAMPFIDEL"));
        stIdExConsAtFil = cdsParametrosQor.text(QStringLiteral("IDEXCONSATFIL"));
        stIdExConsAtGer = cdsParametrosQor.text(QStringLiteral("IDEXCONSATGER"));
    }

    m_ui->lblCdcons->clear();
    m_ui->lblNmCons->clear();
    m_ui->lblCdGarcom->clear();
    m_ui->lblNrMesa->clear();
    // The footer is built from the fiscal-printer flag and the label's designed text, which
    // replaces it.
    m_ui->lblCodTela->setText(contracts::MontaRodapeGeral(boUtilizaImpFis, m_ui->lblCodTela->text(), QStringLiteral("S")));
    // The dialog starts on the consumer row.
    selectField(1);
}

void TfrmCriaComanda::FormShow()
{
    const QString S = QStringLiteral("S");
    // Each permission must be exactly "S": a lower-case "s" leaves its buttons disabled.
    m_ui->spbPesqCons->setEnabled(stPermiteCons == S);
    m_ui->spbTecladoCons->setEnabled(stPermiteCons == S);
    m_ui->spbPesqMesa->setEnabled(stPermiteMesa == S);
    m_ui->spbVendedor->setEnabled(stPermiteGarcom == S);

    try {
        // The code the caller passed is checked by the service. For example, consumer "77" and
        // client "5" go as arguments "77-5".
        loadServiceResult(cdsConsumidor, Srv_tkt00740::getValidaCons(stCdConsumidor, stCdCliente),
                          QStringLiteral("getValidaCons"), stCdConsumidor + QLatin1Char('-') + stCdCliente);
        const QString consumer = cdsConsumidor.isEmpty() ? QString() : cdsConsumidor.text(QStringLiteral("CDCONSUMIDOR"));
        // An empty result or an empty CDCONSUMIDOR both count as not found, which also disables
        // the credit button.
        if (consumer.isEmpty()) {
            m_ui->lblCdcons->clear();
            m_ui->lblNmCons->clear();
            m_ui->spbCredPes->setEnabled(false);
        } else {
            // On a match, the service's codes replace the ones the caller passed.
            stCdCliente = cdsConsumidor.text(QStringLiteral("CDCLIENTE"));
            stCdConsumidor = consumer;
            m_ui->lblCdcons->setText(consumer);
            m_ui->lblNmCons->setText(cdsConsumidor.text(QStringLiteral("NMCONSUMIDOR")));
            m_ui->spbCredPes->setEnabled(true);
        }

        const QString waiter = contracts::Ajusta(stCdVendedor, 4);
        loadServiceResult(cdsGarcomAux,
                          Srv_tkt00740::getValidaGarcom(waiter, stCdFilial, stCdCaixa, QStringLiteral("2")),
                          QStringLiteral("getValidaGarcom"),
                          QStringList({waiter, stCdFilial, stCdCaixa, QStringLiteral("2")}).join(QStringLiteral(" - ")));
        if (cdsGarcomAux.isEmpty()) {
            m_ui->lblCdGarcom->clear();
        } else {
            // The label shows the code from the service, a " - ", then the waiter's trade name.
            stCdVendedor = cdsGarcomAux.text(QStringLiteral("CDVENDEDOR"));
            m_ui->lblCdGarcom->setText(stCdVendedor + QStringLiteral(" - ") + cdsGarcomAux.text(QStringLiteral("NMFANVEN")));
        }

        const QString table = contracts::Ajusta(stNrMesa, 4);
        loadServiceResult(cdsMesas, Srv_tkt00740::getValMesa(stCdFilial, stCdLoja, table), QStringLiteral("getValMesa"),
                          QStringList({stCdFilial, stCdLoja, table}).join(QLatin1Char('-')));
        const QString number = cdsMesas.isEmpty() ? QString() : cdsMesas.text(QStringLiteral("NRMESA"));
        if (number.isEmpty()) {
            m_ui->lblNrMesa->clear();
        } else {
            stNrMesa = number;
            m_ui->lblNrMesa->setText(number + QStringLiteral(" - ") + cdsMesas.text(QStringLiteral("NMMESA")));
        }
    } catch (const std::exception &e) {
        notice(tkt::shownTextOf(e));
    }
}

void TfrmCriaComanda::FormClose()
{
    // Closing clears the creation flag whichever way the dialog ends.
    boIdCriado = false;
}

void TfrmCriaComanda::lblSairClick()
{
    // boResult is set before close(), which reaches FormClose through closeEvent.
    boResult = false;
    close();
}

void TfrmCriaComanda::adcInfComandaBeforeConnect(db::Connection &connection)
{
    // The connection string comes from the host's connection settings, given an empty argument.
    connection.setConnectionString(contracts::_GetStringConexQor(QString()));
}

void TfrmCriaComanda::adcInfComandaAfterConnect(db::Connection &connection)
{
    contracts::SetADODBSession(connection);
    // Both queries share the "adqConsumidor" SQL text, picked for the connection's database kind.
    const QString text = db::sqlText(QStringLiteral(":/cli/sql"), QStringLiteral("adqConsumidor"), connection.kind());
    adqConsumidor.setSql(text);
    adqPesqConsumidor.setSql(text);
}

void TfrmCriaComanda::selectField(int n)
{
    // Numbers outside 1 to 3 are ignored, leaving the current field unchanged.
    if (n < 1 || n > 3)
        return;
    inCampoAtual = n;
    stCampoAtual = QString::number(n);
    TBlendedBitBtn *rowButton = n == 1 ? m_ui->spbPesqCons : n == 2 ? m_ui->spbVendedor : m_ui->spbPesqMesa;
    // Only the keyboard button's y changes: it moves to the row of the selected field (1 consumer,
    // 2 waiter, 3 table).
    m_ui->spbTecladoCons->move(m_ui->spbTecladoCons->x(), rowButton->y());
}

void TfrmCriaComanda::keyPressEvent(QKeyEvent *event)
{
    // The dialog owns every key: QDialog's own Esc (reject) and Enter (default button) never run.
    guardEvent([this, event] {
        int key = virtualKeyOf(event);
        // FormKeyDown sees every key, modifiers included. Only after it are Alt and Ctrl
        // combinations kept from FormKeyPress.
        FormKeyDown(key, event->modifiers());
        const Qt::KeyboardModifiers mods = event->modifiers();
        if (mods & (Qt::AltModifier | Qt::ControlModifier))
            return;
        for (QChar ch : event->text()) {
            // Once a key has hidden the dialog, the rest of that event's characters are dropped.
            if (!isVisible())
                return;
            FormKeyPress(ch);
        }
    });
}

void TfrmCriaComanda::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The buttons take no focus, so the dialog itself must hold focus for keyPressEvent to receive
    // the keys.
    setFocus();
    // Showing the dialog again does not repeat the service lookups of FormShow.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    guardEvent([this] { FormShow(); });
}

void TfrmCriaComanda::closeEvent(QCloseEvent *event)
{
    // FormClose runs before QDialog's handler accepts the close.
    guardEvent([this] { FormClose(); });
    QDialog::closeEvent(event);
}

} // namespace Cli_tkt00740
