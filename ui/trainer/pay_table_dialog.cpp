#include "ui/trainer/pay_table_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "control/settings/pay_table_file_worker.h"
#include "ui/message_box.h"
#include "ui/post_to.h"
#include "ui/trainer/claimed_keys.h"
#include "ui/trainer/trainer_style.h"

using trainer_style::makeGoldRule;
using trainer_style::makeLabel;

namespace {

constexpr int kRowHeight = 20;

QString percent(double fraction) {
    return QString::number(fraction * 100, 'f', 4) + " %";
}

// The difference in percentage points, signed: "+0.0000", "-1.1517".
QString difference(double fraction) {
    const QString points = QString::number(fraction * 100, 'f', 4);
    return points.startsWith('-') ? points : '+' + points;
}

QString returnText(const PayTableEditorReport& report) {
    using Pricing = PayTableEditorReport::Pricing;
    switch (report.pricing) {
        case Pricing::refused:
            return "-";
        case Pricing::computing:
            return "computing…";
        case Pricing::failed:
            return "not available";
        case Pricing::known:
            return percent(*report.value);
    }
    return {};
}

QString standardText(const PayTableEditorReport& report) {
    if (!report.standardValue)
        return "Standard: computing…";
    QString text = "Standard: " + percent(*report.standardValue);
    if (report.value)
        text += " (" + difference(*report.value - *report.standardValue) + ")";
    return text;
}

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

QSpinBox* amountBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, kMaxRowAmount);
    box->setGroupSeparatorShown(false);
    box->setFixedWidth(86);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

PayTableDialog::PayTableDialog(QWidget* table, PayTableEditing editing) : QWidget(table) {
    trainer_style::makeTrainerWindow(this, "frmPayTables", "Pay tables",
                                     trainer_style::Focus::taken);
    // What the player types here is the editor's: the table's keys, which act from every window,
    // never play the table from it.
    claimKeys(this, {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_Return,
                     Qt::Key_Enter});
    // Actions not open to the player now, and the option's text, readable on the panel.
    setStyleSheet(styleSheet() + QString(R"(
        QPushButton:disabled { color: %1; border-color: %1; background: %2; }
        QCheckBox { color: %3; }
    )")
                                     .arg(trainer_style::kMuted.darker(150).name(),
                                          trainer_style::kPanel.name(),
                                          trainer_style::kWhite.name()));

    QLabel* title = makeLabel(this, "lblTitle", trainer_style::font(17, true),
                              trainer_style::kYellow, "Your pay tables");

    m_game = new QComboBox(this);
    m_game->setObjectName("cboGame");
    for (const GameInfo& game : kGames)
        m_game->addItem(QString::fromUtf8(game.name));
    m_start = new QComboBox(this);
    m_start->setObjectName("cboStart");
    m_start->setMinimumContentsLength(22);
    auto* choices = new QGridLayout;
    choices->addWidget(makeLabel(this, "lblGameCaption", trainer_style::font(13, true),
                                 trainer_style::kYellow, "Game"),
                       0, 0);
    choices->addWidget(m_game, 0, 1);
    choices->addWidget(makeLabel(this, "lblStartCaption", trainer_style::font(13, true),
                                 trainer_style::kYellow, "Start from"),
                       1, 0);
    choices->addWidget(m_start, 1, 1);
    choices->setColumnStretch(1, 1);

    auto* rows = new QWidget(this);
    makeRows(rows);

    m_bet = new QComboBox(this);
    m_bet->setObjectName("cboBet");
    for (int bet = 1; bet <= kMaxBetPerHand; ++bet)
        m_bet->addItem(bet == 1 ? "1 credit" : QString::number(bet) + " credits");
    auto* betLine = new QHBoxLayout;
    betLine->addWidget(makeLabel(this, "lblBetCaption", trainer_style::font(13, true),
                                 trainer_style::kYellow, "Return at a bet of"));
    betLine->addWidget(m_bet);
    betLine->addStretch(1);

    m_return =
        makeLabel(this, "lblReturn", trainer_style::font(20, true), trainer_style::kWhite, {});
    m_standard = makeLabel(this, "lblStandard", trainer_style::font(13), trainer_style::kMuted, {});
    auto* returnLine = new QHBoxLayout;
    returnLine->addWidget(m_return);
    returnLine->addSpacing(12);
    returnLine->addWidget(m_standard, 0, Qt::AlignBottom);
    returnLine->addStretch(1);
    m_problem =
        makeLabel(this, "lblProblem", trainer_style::font(13, true), trainer_style::kLoss, {});
    m_problem->setWordWrap(true);
    // Room for the longest message, kept while there is none, so the window never changes size.
    m_problem->setFixedHeight(3 * m_problem->fontMetrics().lineSpacing());
    m_problem->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_finalHands = new QTableWidget(0, 4, this);
    m_finalHands->setObjectName("finalHands");
    m_finalHands->setHorizontalHeaderLabels({"Final hand", "Pays", "Probability", "Share"});
    trainer_style::setUpTable(m_finalHands, kRowHeight);
    m_finalHands->setSelectionMode(QAbstractItemView::NoSelection);
    m_finalHands->setFocusPolicy(Qt::NoFocus);
    m_finalHands->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_finalHands->setFixedWidth(trainer_style::setColumnWidths(m_finalHands, {170, 60, 96, 78}));
    m_finalHands->setFixedHeight(kRowHeight * (kMaxPayClasses + 1) + 8);

    m_name = new QLineEdit(this);
    m_name->setObjectName("txtName");
    m_name->setMaxLength(static_cast<int>(kMaxPayTableNameLength));
    m_nameProblem =
        makeLabel(this, "lblNameProblem", trainer_style::font(12), trainer_style::kMuted, {});
    m_nameProblem->setWordWrap(true);
    m_inPlay = makeLabel(this, "lblInPlay", trainer_style::font(13), trainer_style::kWhite, {});
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(makeLabel(this, "lblNameCaption", trainer_style::font(13, true),
                                  trainer_style::kYellow, "Name"));
    nameLine->addWidget(m_name, 1);

    const auto button = [this](const char* name, const QString& text) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(name);
        made->setAutoDefault(false);
        return made;
    };
    m_save = button("cmdSave", "Save");
    m_rename = button("cmdRename", "Rename");
    m_delete = button("cmdDelete", "Delete");
    m_playThis = button("cmdPlayThis", "Play this table");
    m_playStandard = button("cmdPlayStandard", "Play the standard table");
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(m_save);
    fileButtons->addWidget(m_rename);
    fileButtons->addWidget(m_delete);
    fileButtons->addStretch(1);
    auto* playButtons = new QHBoxLayout;
    playButtons->addWidget(m_playThis);
    playButtons->addWidget(m_playStandard);
    playButtons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addLayout(choices);
    left->addWidget(rows);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(betLine);
    right->addLayout(returnLine);
    right->addWidget(m_finalHands);
    right->addWidget(m_problem);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(18);
    columns->addLayout(left);
    columns->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(title);
    layout->addWidget(makeGoldRule(this));
    layout->addLayout(columns);
    layout->addWidget(makeGoldRule(this));
    layout->addLayout(nameLine);
    layout->addWidget(m_nameProblem);
    layout->addLayout(fileButtons);
    layout->addWidget(m_inPlay);
    layout->addLayout(playButtons);

    m_pricer = std::make_unique<TablePricer>(postTo(this), std::move(editing.steps));
    m_files = std::make_unique<PayTableFileWorker>(std::move(editing.folder), postTo(this));
    IPayTableEditorView& view = *this;
    m_editor =
        std::make_unique<PayTableEditor>(view, *m_pricer, *m_files, editing.shelf, editing.choice);

    connect(m_game, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing && index >= 0)
            m_editor->chooseGame(kGames[static_cast<size_t>(index)]);
    });
    connect(m_start, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing && index >= 0)
            m_editor->chooseStartingPoint(static_cast<size_t>(index));
    });
    connect(m_bet, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing && index >= 0)
            m_editor->setBet(index + 1);
    });
    connect(m_name, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_editor->setName(text.toStdString()); });
    connect(m_save, &QPushButton::clicked, this, [this] { m_editor->save(); });
    connect(m_rename, &QPushButton::clicked, this, [this] { m_editor->rename(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { m_editor->remove(); });
    connect(m_playThis, &QPushButton::clicked, this, [this] { m_editor->playThis(); });
    connect(m_playStandard, &QPushButton::clicked, this, [this] { m_editor->playStandard(); });
}

PayTableDialog::~PayTableDialog() = default;

void PayTableDialog::makeRows(QWidget* parent) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    grid->addWidget(makeLabel(parent, "lblRowsCaption", trainer_style::font(12, true),
                              trainer_style::kYellow, "Pays per credit"),
                    0, 1);
    for (size_t row = 0; row < m_amounts.size(); ++row) {
        const int line = static_cast<int>(row) + 1;
        m_rowNames[row] =
            makeLabel(parent, "lblRow", trainer_style::font(13), trainer_style::kWhite, {});
        m_amounts[row] = amountBox(parent, ("spnRow" + std::to_string(row)).c_str());
        grid->addWidget(m_rowNames[row], line, 0);
        grid->addWidget(m_amounts[row], line, 1);
        connect(m_amounts[row], &QSpinBox::valueChanged, this, [this, row](int amount) {
            if (!m_showing)
                m_editor->setAmount(row, amount);
        });
    }
    m_royalBonus = new QCheckBox("Royal at five credits", parent);
    m_royalBonus->setObjectName("chkRoyalAtFive");
    m_royalAtFive = amountBox(parent, "spnRoyalAtFive");
    const int last = static_cast<int>(m_amounts.size()) + 1;
    grid->addWidget(m_royalBonus, last, 0);
    grid->addWidget(m_royalAtFive, last, 1);
    const auto royalChanged = [this] {
        if (m_showing)
            return;
        m_editor->setRoyalAtFive(m_royalBonus->isChecked()
                                     ? std::optional<int32_t>(m_royalAtFive->value())
                                     : std::nullopt);
    };
    connect(m_royalBonus, &QCheckBox::toggled, this, royalChanged);
    connect(m_royalAtFive, &QSpinBox::valueChanged, this, royalChanged);
}

void PayTableDialog::openOn(const GameInfo& game) {
    m_editor->opened(game);
}

void PayTableDialog::hideEvent(QHideEvent* event) {
    m_editor->closed();
    QWidget::hideEvent(event);
}

void PayTableDialog::showEditor(const PayTableEditorReport& report) {
    if (!report.game)
        return;
    m_showing = true;
    m_game->setCurrentIndex(static_cast<int>(gameIndex(*report.game)));
    QStringList points;
    for (const std::string& point : report.startingPoints)
        points.push_back(QString::fromStdString(point));
    QStringList shownPoints;
    for (int i = 0; i < m_start->count(); ++i)
        shownPoints.push_back(m_start->itemText(i));
    if (points != shownPoints) {
        m_start->clear();
        m_start->addItems(points);
    }
    m_start->setCurrentIndex(static_cast<int>(report.startingPoint));
    m_bet->setCurrentIndex(report.bet - 1);
    showRows(report);
    showReturn(report);
    showFinalHands(report);
    showActions(report);
    m_showing = false;
}

// A box keeps what the player is typing: only a value that differs is set.
void PayTableDialog::showRows(const PayTableEditorReport& report) {
    for (size_t row = 0; row < m_amounts.size(); ++row) {
        const bool used = row < report.rowNames.size();
        m_rowNames[row]->setVisible(used);
        m_amounts[row]->setVisible(used);
        if (!used)
            continue;
        m_rowNames[row]->setText(QString::fromStdString(report.rowNames[row]));
        if (m_amounts[row]->value() != report.draft.perCredit[row])
            m_amounts[row]->setValue(report.draft.perCredit[row]);
    }
    m_royalBonus->setVisible(report.royalRow.has_value());
    m_royalAtFive->setVisible(report.royalRow.has_value());
    m_royalBonus->setChecked(report.draft.royalAtFive.has_value());
    m_royalAtFive->setEnabled(report.draft.royalAtFive.has_value());
    if (report.royalRow) {
        const int32_t atFive =
            report.draft.royalAtFive.value_or(report.draft.perCredit[*report.royalRow]);
        if (m_royalAtFive->value() != atFive)
            m_royalAtFive->setValue(atFive);
    }
    const QString name = QString::fromStdString(report.draft.name);
    if (m_name->text() != name)
        m_name->setText(name);
}

void PayTableDialog::showReturn(const PayTableEditorReport& report) {
    m_return->setText(returnText(report));
    m_standard->setText(standardText(report));
    m_problem->setText(report.problem ? QString::fromStdString(*report.problem) : QString());
}

void PayTableDialog::showFinalHands(const PayTableEditorReport& report) {
    m_finalHands->setRowCount(static_cast<int>(report.finalHands.size()));
    for (size_t i = 0; i < report.finalHands.size(); ++i) {
        const FinalHandLine& line = report.finalHands[i];
        const int row = static_cast<int>(i);
        m_finalHands->setItem(row, 0, cell(QString::fromStdString(line.name), false));
        m_finalHands->setItem(row, 1, cell(QString::number(line.perCredit), true));
        m_finalHands->setItem(row, 2, cell(QString::number(line.probability, 'f', 8), true));
        m_finalHands->setItem(row, 3, cell(QString::number(line.share, 'f', 6), true));
    }
}

void PayTableDialog::showActions(const PayTableEditorReport& report) {
    m_nameProblem->setText(report.nameProblem ? QString::fromStdString(*report.nameProblem)
                                              : QString());
    m_save->setEnabled(report.canSave);
    m_rename->setEnabled(report.canRename);
    m_delete->setEnabled(report.canDelete);
    m_playThis->setEnabled(report.canPlayThis);
    m_playStandard->setEnabled(report.canPlayStandard);
    m_inPlay->setText("In play for " + QString::fromUtf8(report.game->name) + ": " +
                      QString::fromStdString(report.inPlay));
    m_inPlay->setVisible(report.playOffered);
}

bool PayTableDialog::askYesNo(std::string_view question) {
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, kApplicationTitle, QString::fromUtf8(question));
    return answer == QMessageBox::Yes;
}

void PayTableDialog::showMessage(std::string_view text) {
    showMessageBox(this, QString::fromUtf8(text));
}
