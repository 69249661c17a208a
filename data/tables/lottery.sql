-- The lottery catalogue. The program reads the first seven columns by name and
-- appends them by position; names compare without regard to letter case.
CREATE TABLE lottery (
  Groups TEXT,
  Country_State TEXT,
  Lottery_Name TEXT COLLATE NOCASE,
  "From" INTEGER,
  Match INTEGER,
  Bouns INTEGER,
  Lottery_File TEXT
);
