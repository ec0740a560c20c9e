#pragma once
// A text in the shared normal text style, cut with an ellipsis where it does not fit.
#include <QLabel>

namespace plexar {

class QorText final : public QLabel {
    Q_OBJECT
public:
    explicit QorText(const QString& text, QWidget* parent = nullptr);

    const QString& fullText() const { return _fullText; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString _fullText;
};

}  // namespace plexar
