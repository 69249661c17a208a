-- The report of the last filtering run that ran to its end, in the order written.
CREATE TABLE FilterReport (
  Report_No TEXT,
  Report_Name TEXT,
  Report_Count TEXT
);
