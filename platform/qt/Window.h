// The program's one window: a widget of fixed size that paints the whole
// control tree of a TForm (1024 x 768 of the form's own pixels) and turns
// Qt's key, mouse, wheel and input-method events into the form's events.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/Form.h"
#include "platform/qt/Paint.h"

class TQtWindow : public QWidget, public TFormHost {
public:
    explicit TQtWindow(TForm& form, QWidget* parent = nullptr);
    ~TQtWindow() override;

    TForm& Form() const { return form_; }
    // The composition in progress and the caret, as painted.
    TPaintState PaintState() const;

    // TFormHost
    void Invalidate() override;
    void RepaintNow(TControl* control) override;
    void FocusChanged() override;
    int EditPosAt(TEdit* edit, int x) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab belongs to the form's tab order, not to Qt's focus chain.
    bool focusNextPrevChild(bool next) override { return false; }

private:
    TEdit* FocusedEdit() const;
    bool InputMethodWanted() const;
    bool EditCommand(QKeyEvent* event);
    void CommitComposition();
    bool TakenAgain(const QInputMethodEvent& event) const;
    void Press(QMouseEvent* event, bool doubleClick);
    void DropDown(TDriveComboBox* box);
    void Settle();  // after an event: repaint, the caret shows, the input method follows
    void BlinkCaret();
    void Fit();
    // Between the form's pixels and the window's (logical) ones.
    QRect ToWindow(const QRect& r) const;
    QPoint ToForm(const QPointF& p) const;
    QFont WindowFont(const TFont& font) const;  // a font of the form's as the window shows it

    TForm& form_;
    // The window's (logical) pixels per form pixel: 1, or less where the
    // desktop's scale would make the window larger than the screen's free
    // area, down to 0.75 screen pixels per form pixel (Fit).
    qreal scale_ = 1;
    QSize fittedFrame_;  // the window manager's frame the fit left room for
    bool screenWatched_ = false;
    std::string title_;
    TComposition composition_;
    // While a composition is being committed: the input method's answer.
    bool capturing_ = false;
    QString captured_;
    // What the last composition ended here put into its edit. Some input
    // methods (ibus) answer the reset that follows with a commit of the same
    // text, after the focus may have moved on; that copy is not typed again.
    // Forgotten once a new composition starts or a key arrives.
    QString taken_;
    QTimer caretTimer_;
    bool caretOn_ = true;
};

// Runs an event's handlers; an exception that escapes them is shown to the
// user instead of unwinding through Qt.
void Qt_Guarded(const std::function<void()>& work);
