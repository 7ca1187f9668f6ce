// Every text fits where it is shown, in every language: the comanda dialog on its main path, each of
// its messages and the question in the message box, and the common UI package's dialogs. A text
// measured with its widget's own font must fit the room the widget gives it (or wrap there, where
// the widget wraps); a placeholder, the empty field or list it stands in; a tooltip, which opens
// beside its widget in a line of its own, the window that widget is in. The pictures land in the
// artifacts folder.
#include "dialog/DialogHarness.h"
#include "Pkg_Aux00090/StandIn.h"
#include "shared_services/Language.h"
#include "shared_services/widgets/TouchMensagem.h"
#include "widgets/ModalDriver.h"

#include "Srv_tkt00740/Services.h"
#include "contracts/TBlendedBitBtn.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <array>

using widgets_test::artifactPath;
using widgets_test::whenModal;

namespace {

// Adds a fault only when the need is strictly greater than the room, so equal counts fit: a text
// of 120 px in 120 px passes, one of 121 px is reported. The fault names the widget by its
// objectName, so a widget without one shows an empty name.
void needRoom(QStringList &faults, const QWidget *w, const QString &text, int needs, int has)
{
    if (needs > has)
        faults << QStringLiteral("%1 «%2» needs %3 px, has %4").arg(w->objectName(), text).arg(needs).arg(has);
}

// The room a placeholder gets is the style's contents rectangle for a frame built as the line
// edit's own, less the text margins and the 4 px QLineEdit keeps. For example, a 100 px contents
// rectangle with no margins leaves 96 px.
int lineEditRoom(QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    // The frame width has to be set before the rectangle is asked for, because styles size the
    // contents from it; left at zero, the room measured would be wider than the one drawn.
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins();
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - margins.left()
        - margins.right() - 4; // QLineEdit keeps 2 px on either side of its text
}

// The room is the width of the style's edit-field sub-control, which leaves out the drop-down
// arrow. Editable is copied because styles can lay out editable and fixed boxes differently.
int comboBoxRoom(QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}

// A tooltip's label keeps its style's frame and a margin on either side of the text.
int toolTipWidth(QWidget *w, const QString &tip)
{
    const int frame = w->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, w);
    // The tooltip font's advance plus, on each side, the frame and one pixel of margin: a 200 px
    // text with a 1 px frame needs 204 px.
    return QFontMetrics(QToolTip::font()).horizontalAdvance(tip) + 2 * (frame + 1);
}

// Visits every descendant that would be visible in the window and compares what each kind of text
// needs with the room its widget gives, one fault line per overflow; an empty list means
// everything fits.
QStringList textFaults(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // isVisibleTo(window) rather than isVisible, so that hidden pages are skipped even in a
        // window that has not been shown on screen.
        if (!w->isVisibleTo(window))
            continue;
        // Each widget draws with its own font, which can differ from the window's, so that font is
        // the one measured.
        const QFontMetrics metrics(w->font());
        if (!w->toolTip().isEmpty())
            needRoom(faults, w, w->toolTip(), toolTipWidth(w, w->toolTip()), window->width());
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            // A label that does not wrap must hold its text on one line; continue then skips the
            // wrapping checks below.
            if (!label->wordWrap()) {
                needRoom(faults, w, label->text(), metrics.horizontalAdvance(label->text()), room.width());
                continue;
            }
            // Wrapping cannot break a word, so a single word wider than the label overflows
            // however tall the label is; each word is checked alone.
            for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                needRoom(faults, w, word, metrics.horizontalAdvance(word), room.width());
            // A layout rectangle 100000 px tall never clips, so the height returned is all the
            // wrapped text takes, and it must fit the label's contents height.
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, label->text());
            needRoom(faults, w, label->text(), wrapped.height(), room.height());
        } else if (auto *button = qobject_cast<TBlendedBitBtn *>(w); button && !button->text().isEmpty()) {
            // A glyph takes its size plus the spacing from the button's room; a button with no
            // glyph gives up nothing. The room is the width less the margin on both sides.
            const int glyph = button->glyph().isEmpty() ? 0 : button->glyphSize() + button->spacing();
            needRoom(faults, w, button->text(), metrics.horizontalAdvance(button->text()) + glyph,
                     button->width() - 2 * button->margin());
        } else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !edit->placeholderText().isEmpty()) {
            needRoom(faults, w, edit->placeholderText(), metrics.horizontalAdvance(edit->placeholderText()),
                     lineEditRoom(edit));
        } else if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->placeholderText().isEmpty()) {
            needRoom(faults, w, combo->placeholderText(), metrics.horizontalAdvance(combo->placeholderText()),
                     comboBoxRoom(combo));
        } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
            // Hidden sections take no room and are skipped; every other section but the last must
            // be at least as wide as its size hint.
            for (int i = 0; i + 1 < header->count(); ++i) // the last section stretches to what it needs
                if (!header->isSectionHidden(i))
                    needRoom(faults, w, header->model()->headerData(i, header->orientation()).toString(),
                             header->sectionSizeHint(i), header->sectionSize(i));
        }
    }
    return faults;
}

// Runs each test once per language, with TKT_LANGUAGE set to that language's code before the test
// starts.
class Fit : public testing::TestWithParam<const char *> {
protected:
    void SetUp() override { qputenv("TKT_LANGUAGE", GetParam()); }
    // Unsetting the variable alone would leave the language already chosen in use, so the host
    // language is chosen again and the next test starts without it.
    void TearDown() override
    {
        qunsetenv("TKT_LANGUAGE");
        sharedservices::useHostLanguage();
    }

    void check(QWidget *window, const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        // The picture is saved before the faults are measured, so it is there to look at even when
        // the check fails.
        window->grab().save(artifactPath(QStringLiteral("%1_%2.png").arg(name, QLatin1String(GetParam()))));
        const QStringList faults = textFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }

    // Checks the package dialog that `open` brings up, then closes it.
    void checkModal(const QString &name, const std::function<void()> &open,
                    const std::function<void(QWidget *)> &drive = {})
    {
        // The package dialogs run modally and open() returns only once they close, so the handler
        // is set up first; it drives and checks the dialog, then rejects it so that open() can
        // return.
        whenModal([this, name, drive](QWidget *modal) {
            if (drive)
                drive(modal);
            check(modal, name);
            qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
        });
        open();
    }
};

TEST_P(Fit, TheComandaDialogOnItsMainPath)
{
    DialogHarness h;
    Cli_tkt00740::TfrmCriaComanda &f = h.open();
    // Gives the comanda label the caption it has once a comanda number is known, so that it is
    // measured at its longest.
    f.lblComanda()->setText(f.msg(QStringLiteral("inf_comanda")) + QStringLiteral(" 000123"));
    const std::array<const char *, 3> typed{"0000054321", "7", "1"};
    for (int field = 1; field <= 3; ++field) {
        // Fills the three fields in turn as an operator would, each accepted by Vd_Geral, so the
        // dialog is measured as the main path leaves it; when a field is refused, the last message
        // explains why.
        f.selectField(field);
        QLabel *label = field == 1 ? f.lblCdcons() : field == 2 ? f.lblCdGarcom() : f.lblNrMesa();
        label->setText(QLatin1String(typed[field - 1]));
        EXPECT_TRUE(f.Vd_Geral()) << h.siblings.lastMessageText().toStdString();
    }
    check(&f, QStringLiteral("TfrmCriaComanda"));
}

TEST_P(Fit, EveryMessageAndTheQuestionInTheMessageBox)
{
    DialogHarness h;
    Cli_tkt00740::TfrmCriaComanda &f = h.open();
    QStringList texts{Cli_tkt00740::TfrmCriaComanda::tr("Confirma a Abertura da Comanda?")};
    // Each table line is "key|text"; section 1 takes everything after the first bar, so a text
    // holding more bars keeps them.
    for (const QString &line : f.msgPadrao.Messages)
        texts << line.section(QLatin1Char('|'), 1);
    for (const QString &text : texts) {
        // Each touchMensagem call opens a box of its own, so the handler is set up again for every
        // text.
        whenModal([this](QWidget *modal) {
            check(modal, QStringLiteral("Mensagem"));
            qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
        });
        tkt::touchMensagem(text, QString(), QStringLiteral("N"), QStringLiteral("S"), 3, QString(), QString(), 0, nullptr);
    }
}

TEST_P(Fit, TheCommonUiDialogs)
{
    DialogHarness h;
    Cli_tkt00740::TfrmCriaComanda &f = h.open();
    QString typed;
    // The numeric keypad is opened once for each of its three titles and prompts, so each pair is
    // measured.
    for (const auto &[title, prompt] : {std::pair{"Inf_Cons", "Cod_Cons"}, {"Inf_garcon", "Cod_Vend"}, {"Inf_Mesa", "Cod_Mesa"}})
        checkModal(QStringLiteral("TecladoNumerico"), [&] {
            commonui::tecladoNumerico(typed, f.msg(QLatin1String(title)), f.msg(QLatin1String(prompt)), QString(), 21, 0, 0, 0, 0, 0);
        });

    // The lists are filled from the services first, so the search dialogs show real rows and
    // column titles.
    f.loadServiceResult(f.cdsGarcomAux, Srv_tkt00740::getValidaGarcom("T", f.stCdFilial, f.stCdCaixa, "2"), "getValidaGarcom", "T");
    checkModal(QStringLiteral("Pesquisa_garcom"), [&] { commonui::pesquisa(f.cdsGarcomAux, QString(), "N", 0, 0, 0, 0, 0); });
    f.loadServiceResult(f.cdsMesas, Srv_tkt00740::getValMesa(f.stCdFilial, f.stCdLoja, "T"), "getValMesa", "T");
    checkModal(QStringLiteral("Pesquisa_mesa"), [&] { commonui::pesquisa(f.cdsMesas, QString(), "N", 0, 0, 0, 0, 0); });

    std::array<QString, 28> values;
    contracts::PesqConsumidorTexts texts{};
    // Every one of the 28 slots is pointed at a string owned here, which lives until the test
    // ends.
    for (size_t i = 0; i < values.size(); ++i)
        texts[i] = &values[i];
    checkModal(
        QStringLiteral("PesqConsumidor"),
        [&] { commonui::pesqConsumidor(f.msg("Consum_Coman"), QString(), texts, f.cdsCliente, "A", "1"); },
        [](QWidget *modal) {
            // Typing a letter and searching fills the result list, so its rows and headers are
            // measured too.
            QTest::keyClicks(modal->findChild<QLineEdit *>("edtBusca"), "a");
            QTest::mouseClick(modal->findChild<QAbstractButton *>("btnBuscar"), Qt::LeftButton);
        });
    QString code, name, client;
    checkModal(QStringLiteral("CriaCadConsumidor"), [&] { commonui::criaCadConsumidor(code, name, client, "C"); });
    QVariant password = QVariantList(10);
    checkModal(
        QStringLiteral("ControleSenhOper"),
        [&] { commonui::controleSenhOper({QStringLiteral("001"), QStringLiteral("S"), false, QStringLiteral("0007")}, password); },
        [](QWidget *modal) {
            // A password is typed and confirmed with Return before the dialog is measured, so it
            // is checked in the state that follows.
            QTest::keyClicks(modal->findChild<QLineEdit *>("edtSenha"), "99");
            QTest::keyClick(modal->findChild<QLineEdit *>("edtSenha"), Qt::Key_Return);
        });
    checkModal(QStringLiteral("RelFiscais"), [] { commonui::relFiscais(); });
}

// The parameter's own text names each variant, such as Languages/Fit.TheCommonUiDialogs/es.
INSTANTIATE_TEST_SUITE_P(Languages, Fit, testing::Values("pt_BR", "es", "en"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
