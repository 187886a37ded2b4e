/*
 * Builds the statistics window: a heading with two page buttons and two run buttons, over a stack
 * of two pages. The figures page shows the StatisticsTableModel in a table with no scroll bar;
 * under it are the chosen row's swing in words and its final hands. The mistakes page shows the
 * MistakeTableModel in a scrolling list. The window redraws from the models' signals: a reset or
 * change of the figures refits the table and redraws the current row, and a reset of the mistakes
 * rewrites the list's title. The reset button confirms in a message box before it calls the given
 * callback.
 */
#include "ui/trainer/statistics_window.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "control/trainer/mistake_log.h"
#include "core/game.h"
#include "core/games.h"
#include "ui/message_box.h"
#include "ui/trainer/card_symbols.h"
#include "ui/trainer/claimed_keys.h"
#include "ui/trainer/mistake_cell_delegate.h"
#include "ui/trainer/mistake_table_model.h"
#include "ui/trainer/statistics_table_model.h"
#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_style.h"

namespace {

using Run = StatisticsTableModel::Run;
using trainer_style::makeLabel;

// Given to setUpTable for every table here, and multiplied by the row count in sizeTable, so a
// fixed size holds exactly the rows it is computed for.
constexpr int kRowHeight = 22;

// The button groups add these, and being exclusive by default they keep one button checked. With
// no focus policy, a click leaves the keyboard focus where it was.
QPushButton* makeToggleButton(QWidget* parent, const char* name, const char* text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Gives the columns their widths and the table the size that shows them and that many rows.
void sizeTable(QTableView* table, std::initializer_list<int> widths, int rows) {
    // setColumnWidths returns the sum of the widths. The height is the header, the rows and the
    // frame above and below. A 24-pixel header, 9 rows and a 1-pixel frame give 24 + 9 × 22 + 2 =
    // 224.
    const int width = trainer_style::setColumnWidths(table, widths);
    table->setFixedSize(width, table->horizontalHeader()->sizeHint().height() + rows * kRowHeight +
                                   2 * table->frameWidth());
}

// Wide enough for the longest text of the long-run column, "calculating" in the total's bold.
int longRunColumnWidth(const QTableView* table, const StatisticsTableModel& model) {
    // Even when the measured text is narrower, the column keeps this width.
    constexpr int kNarrowest = 80;
    const QModelIndex total = model.index(model.totalRow(), StatisticsTableModel::longRunColumn);
    // The total row's font is measured because the total is drawn bold. An empty font role gives a
    // default QFont.
    const QFontMetricsF metrics(total.data(Qt::FontRole).value<QFont>());
    const int text = qCeil(metrics.horizontalAdvance(bestReturnText(std::nullopt)));
    // The item delegate's margin on each side of the text.
    const int margin =
        table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    // A 70-pixel text with a 3-pixel margin needs 76 pixels, so the column takes 80.
    return std::max(kNarrowest, text + 2 * margin);
}

}  // namespace

// The order of steps matters. The pages must be built before the selection model of m_table is
// connected, because makeFiguresPage creates m_table. The two follow calls at the end fill the
// labels before any signal arrives.
StatisticsWindow::StatisticsWindow(QWidget* table, StatisticsTableModel& model,
                                   MistakeTableModel& mistakes,
                                   std::function<void()> resetConfirmed, OpenMistake openMistake)
    : QWidget(table),
      m_resetConfirmed(std::move(resetConfirmed)),
      m_openMistake(std::move(openMistake)),
      m_model(model),
      m_mistakes(mistakes) {
    trainer_style::makeTrainerWindow(this, "frmStatistics", "Statistics",
                                     trainer_style::Focus::left);

    QPushButton* figures = makeToggleButton(this, "cmdFigures", "Figures");
    QPushButton* mistakeButton = makeToggleButton(this, "cmdMistakes", "Mistakes");
    auto* pages = new QButtonGroup(this);
    // showPage uses the button's id as the index in the stack, so the pages must be added in the
    // order of the Page values.
    pages->addButton(figures, static_cast<int>(Page::figures));
    pages->addButton(mistakeButton, static_cast<int>(Page::mistakes));
    figures->setChecked(true);
    QPushButton* thisRun = makeToggleButton(this, "cmdThisRun", "This run");
    QPushButton* allRuns = makeToggleButton(this, "cmdAllRuns", "All runs");
    m_runs = new QButtonGroup(this);
    m_runs->addButton(thisRun, static_cast<int>(Run::thisRun));
    m_runs->addButton(allRuns, static_cast<int>(Run::allRuns));
    // The checked run button is taken from the model, so the buttons agree with the figures
    // already shown.
    m_runs->button(static_cast<int>(m_model.run()))->setChecked(true);
    auto* heading = new QHBoxLayout;
    heading->addWidget(makeLabel(this, "lblTitle", trainer_style::font(17, true),
                                 trainer_style::kYellow, "Statistics"));
    heading->addSpacing(24);
    heading->addWidget(figures);
    heading->addWidget(mistakeButton);
    heading->addStretch();
    heading->addWidget(thisRun);
    heading->addWidget(allRuns);

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(makeFiguresPage());
    m_pages->addWidget(makeMistakesPage());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(8);
    layout->addLayout(heading);
    layout->addWidget(trainer_style::makeGoldRule(this));
    layout->addWidget(m_pages);
    // The window takes its layout's size hint as a fixed size. The sizes that fitFigures sets
    // therefore decide the window's size, and the stack gives the mistakes page the same room.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(pages, &QButtonGroup::idClicked, this,
            [this](int page) { showPage(static_cast<Page>(page)); });
    connect(m_runs, &QButtonGroup::idClicked, this,
            [this](int run) { m_model.setRun(static_cast<Run>(run)); });
    // A change of the current row, by click or by followFigures, redraws the swing and the final
    // hands.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showRow(); });
    // A reset replaces the rows and can add games of longer names; a change of data can widen
    // texts. Both refit and redraw.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { followFigures(); });
    connect(&m_model, &QAbstractItemModel::dataChanged, this, [this] { followFigures(); });
    connect(&m_mistakes, &QAbstractItemModel::modelReset, this, [this] { followMistakes(); });
    // The initial state, before any signal arrives.
    followFigures();
    followMistakes();
}

QWidget* StatisticsWindow::makeFiguresPage() {
    auto* page = new QWidget(this);
    m_table = new QTableView(page);
    m_table->setObjectName("statisticsTable");
    m_table->setModel(&m_model);
    trainer_style::setUpTable(m_table, kRowHeight);
    // One whole row is chosen at a time; that row is the one the swing and final hands describe.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    // Every row is kept in view by fitFigures, so there is nothing to scroll.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_swing = makeLabel(page, "lblSwing", trainer_style::font(13), trainer_style::kWhite, {});
    m_swing->setWordWrap(true);

    m_handsTitle =
        makeLabel(page, "lblFinalHands", trainer_style::font(14, true), trainer_style::kYellow, {});
    m_hands = new QTableWidget(0, 3, page);
    m_hands->setObjectName("finalHandsTable");
    m_hands->setHorizontalHeaderLabels({"Final hand", "This run", "All runs"});
    m_hands->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column : {1, 2})
        m_hands->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    trainer_style::setUpTable(m_hands, kRowHeight);
    m_hands->setSelectionMode(QAbstractItemView::NoSelection);
    m_hands->setFocusPolicy(Qt::NoFocus);
    m_hands->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table is sized for kMaxPayClasses rows, so its size stays the same whichever game is
    // chosen.
    sizeTable(m_hands, {220, 90, 90}, kMaxPayClasses);

    auto* reset = new QPushButton("Reset statistics...", page);
    reset->setObjectName("cmdResetStatistics");
    connect(reset, &QPushButton::clicked, this, [this] { confirmReset(); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_hands);
    bottom->addStretch();
    bottom->addWidget(reset, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_table);
    layout->addWidget(m_swing);
    layout->addWidget(m_handsTitle);
    layout->addLayout(bottom);
    return page;
}

// The list takes the height the figures give the window, and scrolls.
QWidget* StatisticsWindow::makeMistakesPage() {
    auto* page = new QWidget(this);
    m_mistakesTitle =
        makeLabel(page, "lblMistakes", trainer_style::font(14, true), trainer_style::kYellow, {});
    m_mistakeList = new QTableView(page);
    m_mistakeList->setObjectName("mistakeList");
    m_mistakeList->setModel(&m_mistakes);
    m_mistakeList->setItemDelegate(new MistakeCellDelegate(m_mistakeList));
    trainer_style::setUpTable(m_mistakeList, kRowHeight);
    m_mistakeList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_mistakeList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_mistakeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each card column is as wide as a hold drawn four pixels shorter than a row, plus 8 pixels.
    const int cards = qCeil(naturalHoldWidth(kRowHeight - 4)) + 8;
    const int width =
        trainer_style::setColumnWidths(m_mistakeList, {124, 190, cards, cards, cards, 64});
    // The width includes the scroll bar, because the bar is always on.
    m_mistakeList->setMinimumWidth(width + trainer_style::kScrollBarWidth);
    // The game column takes any width the window gives beyond the sum of the widths.
    m_mistakeList->horizontalHeader()->setSectionResizeMode(MistakeTableModel::gameColumn,
                                                            QHeaderView::Stretch);
    m_mistakeList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Only with a callback does the list claim Return and Enter and open the mistake that is
    // activated. followMistakes adds its hint under the same condition.
    if (m_openMistake) {
        claimKeys(m_mistakeList, {Qt::Key_Return, Qt::Key_Enter});
        connect(
            m_mistakeList, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { m_openMistake(m_mistakes.mistake(index.row())); });
    }

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_mistakesTitle);
    layout->addWidget(m_mistakeList, 1);
    return page;
}

void StatisticsWindow::showPage(Page page) {
    // This assumes the Page values are 0 and 1, in the order of the pages in the stack.
    m_pages->setCurrentIndex(static_cast<int>(page));
    // The runs are the figures' alone.
    for (QAbstractButton* run : m_runs->buttons())
        run->setVisible(page == Page::figures);
}

void StatisticsWindow::followMistakes() {
    const int count = m_mistakes.rowCount();
    QString title =
        count == 0
            ? QString("No mistakes logged yet")
            : QString("Your last %1 mistakes of each game, newest first").arg(kMistakesPerGame);
    if (count > 0 && m_openMistake)
        title += ": double-click one, or press Enter, to analyse it";
    m_mistakesTitle->setText(title);
}

// After a reset of the model no row is current: the first game's then is.
void StatisticsWindow::followFigures() {
    // The table is fitted first, then given a current row. With no game played the model has only
    // the total row, so row 0 is the total.
    fitFigures();
    if (!m_table->currentIndex().isValid())
        m_table->setCurrentIndex(m_model.index(0, 0));
    showRow();
}

void StatisticsWindow::showRow() {
    // With no current row the first row is shown, the same row that followFigures picks.
    const int row = m_table->currentIndex().isValid() ? m_table->currentIndex().row() : 0;
    m_swing->setText(m_model.rowName(row) + ": " + m_model.swingText(row));
    showFinalHands(row);
}

void StatisticsWindow::fitFigures() {
    constexpr int kNarrowestGameColumn = 146;
    const QAbstractItemView* view = m_table;  // where the column's size hint is public
    // The game column is as wide as the widest name needs, but never below 146.
    const int gameColumn =
        std::max(kNarrowestGameColumn, view->sizeHintForColumn(StatisticsTableModel::gameColumn));
    // The eight games and the total at least, as the window always shows them.
    const int rows = std::max(static_cast<int>(kGames.size()) + 1, m_model.rowCount());
    sizeTable(
        m_table,
        {gameColumn, 54, 58, 58, 62, 70, 84, 84, 54, 78, longRunColumnWidth(m_table, m_model)},
        rows);
    // The same width as the table, so the swing's word wrap breaks at the table's right edge.
    m_swing->setFixedWidth(m_table->width());
}

void StatisticsWindow::showFinalHands(int row) {
    // The list is empty for the total row, so the table gets no rows and the title asks for a
    // game.
    const std::vector<StatisticsTableModel::HandCount> hands = m_model.finalHands(row);
    m_handsTitle->setText(row == m_model.totalRow() ? QString("Final hands: choose a game above")
                                                    : "Final hands: " + m_model.rowName(row));
    m_hands->setRowCount(static_cast<int>(hands.size()));
    for (int i = 0; i < static_cast<int>(hands.size()); ++i) {
        // The losing hands come with an empty name and are shown as "No win".
        const QString cells[] = {hands[i].name.isEmpty() ? QString("No win") : hands[i].name,
                                 countText(hands[i].thisRun), countText(hands[i].allRuns)};
        for (int column = 0; column < 3; ++column) {
            // Each call makes new items; setItem and setRowCount leave the old ones to
            // QTableWidget, which deletes them.
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            m_hands->setItem(i, column, item);
        }
    }
}

void StatisticsWindow::confirmReset() {
    // NoButton leaves only the two buttons added below. Cancel is the default, so Enter does not
    // reset.
    QMessageBox box(
        QMessageBox::Question, kApplicationTitle,
        "Set every figure, of this run and of all runs, to zero, and forget every logged "
        "mistake?\nThis cannot be undone.",
        QMessageBox::NoButton, this);
    QPushButton* reset = box.addButton("Reset", QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    // Only a click on Reset calls the callback; Cancel, Escape or closing the box leaves every
    // figure as it is.
    if (box.clickedButton() == reset)
        m_resetConfirmed();
}
