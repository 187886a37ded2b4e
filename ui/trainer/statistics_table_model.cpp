#include "ui/trainer/statistics_table_model.h"

#include <QFont>
#include <algorithm>

#include "control/trainer/swing_words.h"
#include "ui/trainer/trainer_numbers.h"
#include "ui/trainer/trainer_style.h"

StatisticsTableModel::StatisticsTableModel(QObject* parent) : QAbstractTableModel(parent) {
    setReport(StatisticsReport{});
}

void StatisticsTableModel::setReport(const StatisticsReport& report) {
    std::vector<Row> rows;
    using LongRunReturns = std::array<std::optional<double>, 2>;
    auto addRow = [&rows](QString name, LongRunReturns longRunReturn, const PlayFigures& thisRun,
                          const PlayFigures& allRuns) {
        Row row{std::move(name), longRunReturn, {thisRun, allRuns}, {}};
        for (size_t run = 0; run < row.runs.size(); ++run) {
            for (const auto& [hand, count] : row.runs[run].finalHands)
                row.finalHands[run].emplace_back(QString::fromUtf8(hand), count);
            row.runs[run].finalHands.clear();
        }
        rows.push_back(std::move(row));
    };
    for (const StatisticsReport::Game& game : report.games)
        addRow(QString::fromUtf8(game.name), LongRunReturns{game.bestReturn, game.bestReturn},
               game.thisRun, game.allRuns);
    addRow("All games", LongRunReturns{report.bestReturnThisRun, report.bestReturnAllRuns},
           report.totalThisRun, report.totalAllRuns);

    if (rows.size() == m_rows.size()) {
        m_rows = std::move(rows);
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount_ - 1));
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void StatisticsTableModel::setRun(Run run) {
    m_run = run;
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount_ - 1));
}

QString StatisticsTableModel::rowName(int row) const {
    return m_rows.at(row).name;
}

QString StatisticsTableModel::swingText(int row) const {
    return QString::fromStdString(swingWords(m_rows.at(row).runs[runIndex()].swing));
}

std::vector<StatisticsTableModel::HandCount> StatisticsTableModel::finalHands(int row) const {
    const auto& [thisRun, allRuns] = m_rows.at(row).finalHands;
    std::vector<HandCount> hands;
    auto countOf = [&hands](const QString& name) -> HandCount& {
        auto found = std::find_if(hands.begin(), hands.end(),
                                  [&name](const HandCount& hand) { return hand.name == name; });
        return found != hands.end() ? *found : hands.emplace_back(HandCount{name});
    };
    for (const auto& [name, count] : allRuns)
        countOf(name).allRuns = count;
    for (const auto& [name, count] : thisRun)
        countOf(name).thisRun = count;
    return hands;
}

int StatisticsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int StatisticsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QString StatisticsTableModel::cellText(const Row& row, int column) const {
    const size_t run = runIndex();
    const PlayFigures& figures = row.runs[run];
    switch (column) {
        case gameColumn:
            return row.name;
        case gamesColumn:
            return countText(figures.games);
        case betColumn:
            return countText(figures.creditsBet);
        case wonColumn:
            return countText(figures.creditsWon);
        case valuedColumn:
            return countText(figures.creditsBetValued);
        case returnColumn:
            return returnText(figures.actualReturn());
        case expectedColumn:
            return returnText(figures.expectedReturn());
        case bestHoldsColumn:
            return returnText(figures.bestHoldsReturn());
        case errorsColumn:
            return countText(figures.errors);
        case costColumn:
            return briefCostText(figures.errorCost);
        case longRunColumn:
            // The total's return is known once every game played has its own.
            if (&row == &m_rows.back() && figures.games == 0)
                return "-";
            return bestReturnText(row.longRunReturn[run]);
    }
    return {};
}

QVariant StatisticsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool total = index.row() == totalRow();
    switch (role) {
        case Qt::DisplayRole:
            return cellText(m_rows[index.row()], index.column());
        case Qt::TextAlignmentRole:
            return index.column() == gameColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            return total ? QVariant(trainer_style::kYellow) : QVariant();
        case Qt::FontRole:
            return total ? QVariant(trainer_style::font(13, true)) : QVariant();
    }
    return {};
}

QVariant StatisticsTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    static const char* const titles[columnCount_] = {
        "Game",       "Games",      "Bet",    "Won",        "Valued",  "Return",
        "Your holds", "Best holds", "Errors", "Error cost", "Long run"};
    static const char* const tips[columnCount_] = {
        "",
        "Games played",
        "Credits bet",
        "Credits won",
        "Credits bet on holds that could be valued: those drawn once the game's tables were ready",
        "What the games paid back: credits won over credits bet",
        "What your holds were worth on average: each valued hold's value for its bet, over the "
        "credits bet on valued holds",
        "What the best holds of the same deals were worth on average, for the same bets: the "
        "difference from Your holds is your play alone, without the luck of the deal",
        "Holds worth less than the best hold",
        "What those holds cost on average, in credits",
        "The game's long-run return: what the best hold of every deal pays back over very many "
        "deals, not over the deals you had; for all games, weighted by the credits bet on each"};
    if (role == Qt::DisplayRole)
        return titles[section];
    if (role == Qt::ToolTipRole && *tips[section])
        return tips[section];
    if (role == Qt::TextAlignmentRole)
        return section == gameColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}
