#include "widgets/InnerEscape.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <utility>

namespace {

bool isEscape(const QEvent* event, QEvent::Type type = QEvent::KeyPress) {
    if (event->type() != type)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

// A list's box, which takes the Escape that closed its open list.
class ListEscape : public QObject {
public:
    explicit ListEscape(QComboBox* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
        list->view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_) {
            if (isEscape(event, QEvent::ShortcutOverride) && list_->view()->isVisible())
                closing_ = true;
            return false;
        }
        if (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusOut)
            closing_ = false;
        return isEscape(event) && std::exchange(closing_, false);
    }

private:
    QComboBox* list_;
    // From the Escape that closes the open list until its press or release reaches the box.
    bool closing_ = false;
};

// A refused field carries its refusal for screen readers until it takes a value.
bool refused(const QWidget* field) {
    return !field->accessibleDescription().isEmpty();
}

// A line edit's text as last taken. Text the program sets is taken; typed text is once its
// edit is finished and not refused.
class LineEditUndo : public QObject {
public:
    explicit LineEditUndo(QLineEdit* field) : QObject(field), field_(field), taken_(field->text()) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!field_->isModified())
                taken_ = field_->text();
        });
        connect(field, &QLineEdit::editingFinished, this, [this] {
            if (!refused(field_))
                taken_ = field_->text();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!isEscape(event) || field_->text() == taken_)
            return false;
        field_->setText(taken_);
        emit field_->editingFinished();
        return true;
    }

private:
    QLineEdit* field_;
    QString taken_;
};

// A spin box's value as it was when the field took the focus or last finished an edit. The
// program sets it only while the focus is elsewhere.
class SpinBoxUndo : public QObject {
public:
    explicit SpinBoxUndo(QSpinBox* field) : QObject(field), field_(field), taken_(field->value()) {
        field->installEventFilter(this);
        connect(field, &QSpinBox::editingFinished, this, [this] { taken_ = field_->value(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            taken_ = field_->value();
        if (!isEscape(event) || field_->value() == taken_)
            return false;
        field_->setValue(taken_);
        emit field_->editingFinished();
        return true;
    }

private:
    QSpinBox* field_;
    int taken_;
};

} // namespace

void takeEscapeInside(QWidget& window) {
    for (QComboBox* list : window.findChildren<QComboBox*>())
        new ListEscape(list);
    for (QSpinBox* field : window.findChildren<QSpinBox*>())
        new SpinBoxUndo(field);
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
            new LineEditUndo(field);
}
