// The forms in which vornctl writes its results and the window saves a plan's report: a table lined
// up for reading, JSON or CSV for other programs.
#pragma once

enum class OutputFormat { Table, Json, Csv };
