#pragma once
// Drives a modal dialog from inside its own event loop: the action runs once the dialog is up, and a
// watchdog closes it should the action fail to, so a broken answer fails the test instead of hanging.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace widgets_test {

inline void whenModal(std::function<void(QWidget *)> action)
{
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QTimer::singleShot(5000, dialog, [dialog] { dialog->done(-1); });
        // The keyboard reaches the active window; a platform may activate a new one a moment later.
        (void)QTest::qWaitForWindowActive(dialog, 1000);
        action(dialog);
        // QTest's own event processing inside the action takes the wake-up that a dialog the action
        // closed posts to its loop; Windows' event dispatcher then sleeps until the next event (the
        // watchdog, whose -1 reads as "no"). A fresh wake-up lets the loop see that it is over.
        QAbstractEventDispatcher::instance()->wakeUp();
    });
}

inline QString artifactPath(const QString &file)
{
    const QString dir = QStringLiteral(TKT_ARTIFACT_DIR);
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + file;
}

} // namespace widgets_test
