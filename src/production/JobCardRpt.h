#pragma once

#include "pageengine/ReportLayout.h"

class LoginContext;

// The printed job card of one stored job: the company block and "JOB CARD"
// at the top, the job's details, its description and customer in two boxes
// at the right, the remarks across the page, the print date and the user.
namespace JobCardRpt {

inline const QString Name = QStringLiteral("JobCardRpt");

ReportLayout layout();
// The company lines and the in-charge's name as the window shows it.
void initialize(ReportLayout& layout, const LoginContext& ctx, const QString& incharge);

// The layout built and filled as the window prints it.
ReportLayout prepared(const LoginContext& ctx, const QString& incharge);

} // namespace JobCardRpt
