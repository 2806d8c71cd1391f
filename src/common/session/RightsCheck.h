#pragma once

class LoginContext;

// The rights test every protected action runs first. The administrator
// (user 1) is never refused; an operator (users 2 to 10) is refused a right
// whose cell in his column of userrights (operator1 for user 2 ...
// operator9 for user 10) is ticked, with "You do not have access to " and
// the right's name, titled "Not Allowed". An empty cell allows. A missing
// right row, a user number outside 1 to 10, or a failed lookup refuse, and
// the message names the right's id ("You do not have access to right 93";
// a failed lookup adds the reason). The cell is read at every call, so a
// change saved in the rights window applies at the next check.
bool RightsCheck(LoginContext& ctx, int rightId);

// The same lookup without any message: true when allowed.
bool RightsCheckSilent(LoginContext& ctx, int rightId);
