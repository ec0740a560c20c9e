#pragma once
// Helpers for tests of modal dialogs: act on the next dialog that opens from inside its
// own event loop, and find its parts by text.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace plexar::dialog_test {

// Runs `act` once the next modal dialog is open.
inline void whenDialogOpens(std::function<void(QDialog&)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start(0);
}

// Runs `act` once a modal dialog showing a `Content` is open (dialogs without one, such
// as the one already open when this is called, are passed over).
template <class Content>
void whenDialogWithOpens(std::function<void(QDialog&, Content&)> act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        Content* content = dialog ? dialog->findChild<Content*>() : nullptr;
        if (!content)
            return;
        timer->stop();
        timer->deleteLater();
        act(*dialog, *content);
    });
    timer->start(0);
}

inline QPushButton* buttonLabelled(const QWidget& parent, const QString& text)
{
    for (auto* button : parent.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

inline QStringList labelTexts(const QWidget& parent)
{
    QStringList texts;
    for (const auto* label : parent.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

}  // namespace plexar::dialog_test
