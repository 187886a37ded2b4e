#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "control/trainer_view.h"

// The figures of the statistics window: one row per game in the order of the game buttons, then
// the total of all games, for this run or for all runs. Keeps its own copy of the report's texts.
class StatisticsTableModel : public QAbstractTableModel {
public:
    enum class Run { thisRun, allRuns };
    enum Column {
        gameColumn,
        gamesColumn,
        betColumn,
        wonColumn,
        valuedColumn,
        returnColumn,
        expectedColumn,
        bestHoldsColumn,
        errorsColumn,
        costColumn,
        longRunColumn,
        columnCount_
    };

    // How many times a final hand came up in one game; name empty for the losing hands.
    struct HandCount {
        QString name;
        int64_t thisRun = 0;
        int64_t allRuns = 0;
    };

    // Starts with the figures of no game played: the total row alone.
    explicit StatisticsTableModel(QObject* parent = nullptr);

    void setReport(const StatisticsReport& report);
    void setRun(Run run);
    Run run() const { return m_run; }

    // The row of the total of all games (the last).
    int totalRow() const { return rowCount() - 1; }

    // The game's name of a row; "All games" for the total.
    QString rowName(int row) const;

    // The games of a row against the average of the player's holds, in words, for the run shown.
    QString swingText(int row) const;

    // The final hands of the game of a row, in pay-table order, with the losing hands last;
    // empty for the total row.
    std::vector<HandCount> finalHands(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    using HandCounts = std::vector<std::pair<QString, int64_t>>;
    struct Row {
        QString name;
        std::array<std::optional<double>, 2> longRunReturn;  // this run, all runs
        std::array<PlayFigures, 2> runs;       // this run, all runs; their finalHands left empty
        std::array<HandCounts, 2> finalHands;  // the same, with names of our own
    };

    QString cellText(const Row& row, int column) const;
    // The index in a row's runs of the run shown.
    size_t runIndex() const { return m_run == Run::thisRun ? 0 : 1; }

    std::vector<Row> m_rows;
    Run m_run = Run::thisRun;
};
