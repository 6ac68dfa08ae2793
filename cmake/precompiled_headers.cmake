# Two precompiled headers serve every target: one without Qt Widgets and one with. They hold only
# library headers, so no change of ours rebuilds them.
set(plain_headers
    <algorithm> <array> <functional> <map> <memory> <numeric> <optional> <ranges> <set> <span>
    <stdexcept> <unordered_map> <variant> <vector>
    <QByteArray> <QDate> <QDir> <QFile> <QHash> <QString> <QStringList> <QVariant>)
set(widget_headers
    <QAbstractTableModel> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDateEdit> <QDialog>
    <QFormLayout> <QGroupBox> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPushButton> <QTableView>)

set(ZUMIRO_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${ZUMIRO_EMPTY_SOURCE} CONTENT "// A target needs at least one source.\n")

add_library(pch_plain OBJECT ${ZUMIRO_EMPTY_SOURCE})
target_link_libraries(pch_plain PUBLIC Qt6::Core Qt6::Network)
target_precompile_headers(pch_plain PRIVATE ${plain_headers})

add_library(pch_widgets OBJECT ${ZUMIRO_EMPTY_SOURCE})
target_link_libraries(pch_widgets PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Network)
target_precompile_headers(pch_widgets PRIVATE ${plain_headers} ${widget_headers})
