#pragma once

#include <optional>

#include "platform/ui/qt/control_impl.h"

namespace sp::qt {

/// A container's widget: its size hints and the places of its children are the control's business.
class ContainerWidget : public QWidget {
public:
    std::function<QSize()> preferred;
    std::function<QSize()> least;
    Action resized;
    std::function<void(QPainter&)> paint;

    QSize sizeHint() const override { return preferred(); }
    QSize minimumSizeHint() const override { return least(); }

private:
    void resizeEvent(QResizeEvent*) override { resized(); }
    void paintEvent(QPaintEvent*) override;
};

/// The label of a field; a red star follows it when the field is required.
class FieldLabel : public QLabel {
public:
    using QLabel::QLabel;
    void setRequired(bool on);

private:
    void paintEvent(QPaintEvent* event) override;
};

/// Turns the rectangles of a panel's controls from units into pixels.
class PanelImpl : public Control::Impl {
public:
    struct Item {
        Control::Impl* control;
        Rect rect;
        std::optional<int> labelX;
        /// Stands in the middle of the panel's width, whatever its x.
        bool centred = false;
    };

    explicit PanelImpl(ControlKind kind);
    ~PanelImpl() override;

    /// Throws `std::logic_error` for a field that is not made of other controls.
    static PanelImpl& of(const Panel& panel);

    void put(Control::Impl& child, Rect rect);
    void remove(Control::Impl& child);
    Item& itemOf(const Control::Impl& child);
    /// The units that a control was given; its width is 0 when it takes its natural one.
    Size sizeOf(const Control::Impl& child) const;

    QWidget* editor() const override;
    int naturalWidth(double stretch) const override;
    int neededWidth() const override;
    bool oneRow() const override;
    bool elastic() const override;
    int misfits(double stretch) const override;
    void arrange() override;

    /// For a panel that no other panel has placed.
    Size design;
    /// The tab group whose page it is.
    const Control::Impl* tabs = nullptr;
    std::optional<QString> frameTitle;
    std::vector<std::unique_ptr<Control>> kept;

protected:
    /// The units by which everything at this height has moved up.
    virtual int foldedAbove(int y) const;
    /// The units by which a panel placed in this one has closed up.
    static int foldedIn(const Item& item);
    /// The units that it adds below its controls.
    virtual int footer() const { return 0; }

    /// As placed, but no taller than the control is.
    Rect rectOf(const Item& item) const;
    const std::vector<Item>& items() const { return items_; }
    ContainerWidget& container() const { return static_cast<ContainerWidget&>(*widget); }

private:
    struct Box {
        QWidget* widget;
        QRect rect;
        const Item* item;
        bool clipped = false;
    };
    struct Span {
        int bottom = 0;
        int top = 0;
    };

    bool filledByOne() const;
    Size givenSize() const;
    /// The heights between which its controls stand.
    Span extent() const;
    /// The height that lies at the widget's top edge.
    int topEdge() const;
    int heightInUnits() const;
    int contentWidth(double stretch) const;
    /// Less than the window's stretch in a composite field that was given less than its natural width.
    double ownStretch(double stretch) const;
    const Item* elasticItem() const;
    std::vector<Box> boxes(double stretch, double scale) const;
    Box boxOf(const Item& item, QRect cell, double stretch) const;
    QSize preferredSize() const;
    QSize leastSize() const;
    void paintFrame(QPainter& painter) const;

    std::vector<Item> items_;
};

}  // namespace sp::qt
