#pragma once

#include <QLabel>
#include <QStringList>

namespace xuanhao {

// A line of phrases (the stages of a funnel, the parts of a count) that
// wraps only between them: after " → ", "，", "；" or "）：", or before "（". A phrase is
// never broken inside a word; one wider than the label is elided, and then
// the whole text is the tooltip. text() stays the whole text.
class PhraseWrapLabel : public QLabel {
    Q_OBJECT
  public:
    explicit PhraseWrapLabel(QWidget* parent);

    // The lines the text takes at a width, each whole phrases.
    QStringList LinesAt(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void UpdateTooltip();
};

}  // namespace xuanhao
