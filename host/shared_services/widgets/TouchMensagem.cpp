/*
 * A modal, frameless touch message box, used as the shared services' Mensagem. touchMensagem first
 * requires a widget application and loads the touch fonts. It parents the dialog to the active
 * modal widget or window and reads the question and badge flags from two of its arguments. It then
 * runs TouchMessageDialog and returns true only when the dialog ends Accepted. The dialog builds
 * an optional badge title row, a wrapped message, and either Sim/Não or OK buttons. Every button
 * and answer key ends the dialog through done(). Any exception is logged and yields false.
 */
#include "TouchMensagem.h"

#include "TouchStyle.h"
#include "contracts/TBlendedBitBtn.h"
#include "shared_services/StandIn.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace tkt {

namespace {

// The dialog's target width; the message label gets 460 - 2 * 24 = 412 px of it.
constexpr int kWidth = 460;
constexpr int kPadding = 24;

class TouchMessageDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TouchMensagem)

public:
    // question chooses two answer buttons over a single OK, and badge adds the title row and
    // changes the window title.
    TouchMessageDialog(const QString &text, bool question, bool badge, QWidget *parent)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_question(question)
    {
        setModal(true);
        setObjectName(QStringLiteral("TouchMensagem"));
        setWindowTitle(badge ? tr("Crachá") : tr("Mensagem"));
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        setPalette(pal);
        setAutoFillBackground(true);

        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
        layout->setSpacing(18);
        // SetFixedSize locks the dialog to its layout's size hint, so a message that wraps to more
        // lines makes the dialog taller rather than scrolling.
        layout->setSizeConstraint(QLayout::SetFixedSize);

        if (badge)
            layout->addLayout(badgeTitle());

        auto *message = new QLabel(text, this);
        message->setObjectName(QStringLiteral("lblMensagem"));
        // PlainText shows any markup-like characters in the caller's text literally instead of
        // interpreting them.
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        message->setFont(touchFont(QStringLiteral("Arial"), 20, true));
        // A fixed width makes the word wrap break at a constant width, so only the height follows
        // the text's length.
        message->setFixedWidth(kWidth - 2 * kPadding);
        message->setMinimumHeight(60);
        layout->addWidget(message);

        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(24);
        // The stretches on both sides keep the one or two buttons centred.
        buttons->addStretch();
        if (question) {
            buttons->addWidget(answerButton(QStringLiteral("btnSim"), tr("Sim"), touch::confirm, true));
            buttons->addWidget(answerButton(QStringLiteral("btnNao"), tr("Não"), touch::outline, false));
        } else {
            buttons->addWidget(answerButton(QStringLiteral("btnOK"), tr("OK"), touch::confirm, true));
        }
        buttons->addStretch();
        layout->addLayout(buttons);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(touch::outline, 2));
        painter.setBrush(Qt::white);
        // Insetting by 1 keeps the 2 px pen, which straddles the path, inside the widget so the
        // border is not clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }

    // Return, Enter, S and Y accept, and Escape and N reject, in both modes. An OK-only message
    // closed with Escape or N therefore makes touchMensagem return false.
    void keyPressEvent(QKeyEvent *event) override
    {
        // Alt and Ctrl combinations belong to the form underneath, never to the answer.
        if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
            event->ignore();
            return;
        }
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_S:
        case Qt::Key_Y:
            done(Accepted);
            return;
        case Qt::Key_Escape:
        case Qt::Key_N:
            done(Rejected);
            return;
        default:
            // Accepting every other key keeps it from reaching the parent form while the box is
            // open.
            event->accept();
        }
    }

private:
    static QFont touchFont(const QString &family, int pixels, bool bold)
    {
        QFont font(family);
        font.setPixelSize(pixels);
        font.setBold(bold);
        return font;
    }

    // yes decides which result the button's click ends the dialog with: Accepted for Sim and OK,
    // Rejected for Não.
    TBlendedBitBtn *answerButton(const QString &name, const QString &caption, const QColor &fill, bool yes)
    {
        auto *button = new TBlendedBitBtn(this);
        button->setObjectName(name);
        button->setText(caption);
        // Arial rather than the form buttons' Tahoma: the Tahoma stand-in's bold face draws thin.
        button->setFont(touchFont(QStringLiteral("Arial"), 20, true));
        button->setFillColor(fill);
        button->setTextColor(Qt::white);
        button->setRadius(10);
        // A fixed 150×64 button gives every answer the same touch target, whatever the caption's
        // length.
        button->setFixedSize(150, 64);
        connect(button, &QAbstractButton::clicked, this, [this, yes] { done(yes ? Accepted : Rejected); });
        return button;
    }

    QHBoxLayout *badgeTitle()
    {
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        row->addStretch();
        auto *icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("lblCrachaIcone"));
        const QIcon badge = glyphImages(QStringLiteral(":/tkt_shared/badge.svg"));
        // Asking for the pixmap at the dialog's device pixel ratio lets the icon pick the prebuilt
        // image made for that screen density.
        icon->setPixmap(badge.pixmap(QSize(48, 48), devicePixelRatioF()));
        row->addWidget(icon);
        auto *title = new QLabel(tr("Crachá"), this);
        title->setObjectName(QStringLiteral("lblCracha"));
        title->setFont(touchFont(QStringLiteral("Arial"), 22, true));
        QPalette pal = title->palette();
        // The title takes the same outline colour as the dialog border and the Não button.
        pal.setColor(QPalette::WindowText, touch::outline);
        title->setPalette(pal);
        row->addWidget(title);
        row->addStretch();
        return row;
    }

    bool m_question;
};

} // namespace

// Only text, a2 (the badge flag) and ask (the question flag) are read, and each flag is on when it
// equals "S" in either case. The other arguments are accepted and ignored.
bool touchMensagem(const QString &text, const QString &a2, const QString &, const QString &ask, int,
                   const QString &, const QString &, int, dataset::Table *)
{
    try {
        // Without a QApplication no widget can be created, so the text is only logged and the
        // answer is false.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
            qWarning("Mensagem without a widget application: %s", qUtf8Printable(text));
            return false;
        }
        loadTouchFonts();
        // Preferring the active modal widget stacks the box above a dialog that is already open,
        // such as the comanda form.
        QWidget *parent = QApplication::activeModalWidget();
        if (!parent)
            parent = QApplication::activeWindow();
        const bool question = ask.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
        const bool badge = a2.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
        TouchMessageDialog dialog(text, question, badge, parent);
        // exec runs a nested event loop and returns once done() is called by a button or key.
        return dialog.exec() == QDialog::Accepted;
    } catch (const std::exception &error) {
        qWarning("Mensagem failed: %s", error.what());
    } catch (...) {
        qWarning("Mensagem failed");
    }
    return false;
}

} // namespace tkt

namespace sharedservices {

// The library's Mensagem is the touch dialog whenever this folder is built.
bool mensagem(const QString &text, const QString &a2, const QString &a3, const QString &ask, int kind,
              const QString &a6, const QString &scheme, int a8, dataset::Table *table)
{
    // All arguments are passed through unchanged, so this has exactly the behaviour of
    // touchMensagem.
    return tkt::touchMensagem(text, a2, a3, ask, kind, a6, scheme, a8, table);
}

} // namespace sharedservices
