-- Statistics page "Highi-Low": each class's numbers, count and sum, and the
-- class of each number in position order (0 low, 1 high).
CREATE TABLE BigSmall (
  Date TEXT,
  Numbers TEXT,
  LowNumbers TEXT,
  HighNumbers TEXT,
  LowCount TEXT,
  HighCount TEXT,
  LowSum TEXT,
  HighSum TEXT,
  Pattern TEXT
);
