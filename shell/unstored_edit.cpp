#include "shell/unstored_edit.h"

#include <QCoreApplication>
#include <QMessageBox>

void Tell_Edits_Not_Stored(QWidget *page)
{
    QMessageBox::warning(page, QCoreApplication::translate("UNSTORED_EDIT", "提示"),
                         QCoreApplication::translate("UNSTORED_EDIT",
                                                     "此页的更改有的无法保存：文档中缺少保存它们的数据（整块或其中几行）。"));
}
