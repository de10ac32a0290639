#pragma once

#include "korvexcore_export.h"

#include <QString>
#include <QStringList>

// The numbered string table of the runtime library.
namespace korvex {

/// Texts by number: 0..85 (18, 19, 20, 56 and 57 have none) and 100..131. The texts from 68
/// on came with the comparisons after the first nine, descending sort fields, distinct rows and
/// the check of the joins; those from 100 on with editing by keyboard, undo and checked values.
enum KXStringId : int {
    sReportName = 0, sReportType = 1, sSave = 2, sDelete = 3, sSorting = 4, sVisual = 5, sSQL = 6,
    sCollecting = 7, sPreview = 8, sOK = 9, sCancel = 10, sHelp = 11, sMakeSelection = 12,
    sInclude = 13, sRows = 14, sWhere = 15, sAllTop = 16, sOfTheFollowing = 17,
    sAll = 21, sAny = 22, sNone = 23,
    sLeadNewCriterion = 24, sLeadNewList = 25, sLeadDeleteAll = 26,
    sIsEqualTo = 27, sIsLessThan = 28, sIsLessThanOrEqualTo = 29, sIsGreaterThan = 30,
    sIsGreaterThanOrEqualTo = 31, sIsBetween = 32, sIsNotEqualTo = 33, sIsNotBetween = 34,
    sIsNull = 35,
    sListNewCriterion = 36, sListNewList = 37, sListNewCriterionInList = 38,
    sListNewListInList = 39, sListDeleteList = 40,
    sCritNewCriterion = 41, sCritNewList = 42, sCritDeleteCriterion = 43,
    sAnd = 44, sConfirmDeleteAll = 45, sNameDlgLabel = 46, sNewReportEntry = 47, sCustom = 48,
    sMakeReportTypes = 49, sReportTypesLabel = 50, sNameLabel = 51, sAdd = 52, sDeleteBtn = 53,
    sAvailableFields = 54, sSelectedFields = 55, sFieldsBtn = 58, sUntitled = 59,
    sReportNameCaption = 60, sConfirmDeleteReport = 61, sEmptyReportTypesWarning = 62,
    sSortCaption = 63, sFieldsNotInFields = 64, sConfirmDeleteReportType = 65,
    sReportNotFound = 66, sReportFileNotFound = 67,
    sContains = 68, sDoesNotContain = 69, sBeginsWith = 70, sEndsWith = 71, sIsOneOf = 72,
    sIsNotOneOf = 73, sIsNotNull = 74, sIsEqualToTheField = 75,
    sValuesCaption = 76, sValueLabel = 77, sValuesLabel = 78, sAddValue = 79, sRemoveValue = 80,
    sDescending = 81, sDistinctRows = 82, sTablesNotJoined = 83, sNeedsStandardDialect = 84,
    sAscending = 85,
};

/// The texts of editing by keyboard, undo, moving rows and checked values: 100..131.
enum KXEditingStringId : int {
    sMoveUp = 100, sMoveDown = 101, sDuplicate = 102,
    sUndoHint = 103, sRedoHint = 104,
    sStartHint = 105, sTopKindHint = 106, sCriterionButtonHint = 107, sListButtonHint = 108,
    sListKindHint = 109, sFieldHint = 110, sComparisonHint = 111, sValueHint = 112,
    sValue2Hint = 113, sPickValueHint = 114, sPickValue2Hint = 115,
    sRowWithoutValue = 116, sRowWithoutFirstValue = 117, sRowWithoutSecondValue = 118,
    sMoreRowsWithoutValue = 119, sGoOn = 120,
    sNotANumber = 121, sNotADate = 122, sNotATime = 123, sIncompleteValue = 124,
    sSaveQuestionCaption = 125, sSaveQuestion = 126, sRenameReport = 127, sSaveAsNewReport = 128,
    sBlankName = 129, sUnsavedReportName = 130, sUnreadReportNotSaved = 131,
};

/// The text of id; empty for ids without text.
KORVEXCORE_EXPORT QString LoadStr(int id);
/// The text of id with its "%s" placeholders filled in order.
KORVEXCORE_EXPORT QString FmtLoadStr(int id, const QStringList &args);

/// The list kinds (strings 21..23) and comparisons (27..35, then 68..75) in index order.
KORVEXCORE_EXPORT QStringList ListKindTexts();
KORVEXCORE_EXPORT QStringList ComparisonTexts();

} // namespace korvex
