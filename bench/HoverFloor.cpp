// The hover benchmark's floor: what plain Qt Widgets take for the hover Settings answers on its
// IRQ Level circle. A maximised main window like Settings's (titled "Setup", two menus) has a
// board-sized green area centred as Settings centres its photograph, and a spot where the IRQ Level
// circle lies. Entering the spot shows a tool window of the IRQ popup's client size and parts,
// transient for the main window, kept above the others, at the place Settings opens its popup,
// and activates it; leaving the spot hides it unless the pointer went into it. The popup is built at the first
// hover and shown again at the next ones. One other such window is shown and hidden at start, as
// Settings shows its help window and a first popup before the user hovers. Its windows carry
// Settings's icon, as a desktop program's do: window managers read and scale it at every map.
// Nothing else runs.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "BareWindowSetup.h"

extern const unsigned char kMainIcon[];
extern const unsigned kMainIconSize;

namespace {

// Settings's board: the photograph's size, the IRQ Level circle on it, and where the frame of that
// circle's popup opens from the photograph's corner, and its client size.
constexpr int kBoardWidth = 499, kBoardHeight = 498;
const QRect kCircle(68, 145, 36, 98);
const QPoint kPopupFromBoard(137, -48);
const QSize kPopupClient(257, 244);
const QSize kButtonSize(58, 25);

class Popup : public QWidget {
 public:
  Popup(QWidget* mainWindow, const QString& title) : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QVBoxLayout;
    panel->setContentsMargins(6, 6, 6, 0);
    auto* choice = new QComboBox;
    for (int irq : {2, 3, 4, 5, 6, 7, 10, 11, 12, 15}) choice->addItem(QString("IRQ%1").arg(irq));
    panel->addWidget(choice);
    auto* memo = new QPlainTextEdit(
        "The interrupt request line the board raises. Choose one that no other card in the computer uses, "
        "and set the board's jumpers as drawn.");
    memo->setReadOnly(true);
    panel->addWidget(memo, 1);
    auto* buttons = new QHBoxLayout;
    for (const char* caption : {"&Previous", "&Next", "&Done"}) {
      auto* button = new QPushButton(caption);
      button->setFixedSize(kButtonSize);
      buttons->addWidget(button);
      if (caption[1] == 'D') connect(button, &QPushButton::clicked, this, &QWidget::hide);
    }
    panel->addLayout(buttons);
    layout->addLayout(panel, 1);
    auto* status = new QStatusBar;
    status->showMessage("IRQ level: IRQ5");
    layout->addWidget(status);
    resize(kPopupClient);
  }

  // Hides itself once it has been painted: the warm-up at start.
  void HideAfterPaint() { FHideAfterPaint = true; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!FHideAfterPaint) return;
    FHideAfterPaint = false;
    // After the whole paint pass, its flush to the window included.
    QTimer::singleShot(0, this, &QWidget::hide);
  }

 private:
  bool FHideAfterPaint = false;
};

class Board;

class Spot : public QWidget {
 public:
  Spot(Board* board, QWidget* parent) : QWidget(parent), FBoard(board) {}

 protected:
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  Board* FBoard;
};

// The main window's central widget: the green board, centred on the window's outer size in its own
// coordinates as Settings's picture is, and the spot on it.
class Board : public QWidget {
 public:
  Board() : FSpot(new Spot(this, this)) {}

  void ShowPopup() {
    if (!FPopup) FPopup = new Popup(window(), "IRQ Level");
    FPopup->move(PopupPlace());
    FPopup->show();
    // Shown active, as Settings shows its popups: the keyboard goes to it.
    FPopup->activateWindow();
  }
  void HidePopupUnlessEntered() {
    if (FPopup && !FPopup->frameGeometry().contains(QCursor::pos())) FPopup->hide();
  }

 protected:
  void resizeEvent(QResizeEvent*) override { FSpot->setGeometry(kCircle.translated(Corner())); }
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(QRect(Corner(), QSize(kBoardWidth, kBoardHeight)), QColor(27, 78, 45));
    // The frame can be told after the last resize: the spot follows the board it lies on.
    if (FSpot->geometry() != kCircle.translated(Corner()))
      QTimer::singleShot(0, this, [this] { FSpot->setGeometry(kCircle.translated(Corner())); });
    if (FWarmedUp) return;
    FWarmedUp = true;
    QTimer::singleShot(0, this, [this] {
      auto* warm = new Popup(window(), "Warm-up");
      warm->move(PopupPlace());
      warm->HideAfterPaint();
      warm->show();
      warm->activateWindow();
    });
  }

 private:
  QPoint Corner() const {
    const QSize outer = window()->frameGeometry().size();
    return {(outer.width() - kBoardWidth) / 2, (outer.height() - kBoardHeight) / 2};
  }
  // Where the popup's frame opens: from the main window's frame, as Settings places it.
  QPoint PopupPlace() const { return window()->frameGeometry().topLeft() + Corner() + kPopupFromBoard; }

  Spot* FSpot;
  Popup* FPopup = nullptr;
  bool FWarmedUp = false;
};

void Spot::enterEvent(QEnterEvent*) { FBoard->ShowPopup(); }
void Spot::leaveEvent(QEvent*) { FBoard->HidePopupUnlessEntered(); }

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage::fromData(kMainIcon, int(kMainIconSize), "ICO"))));
  QMainWindow window;
  SetUpBareWindow(window, new Board);
  window.showMaximized();
  return application.exec();
}
