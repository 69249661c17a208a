-- Statistics page "Odd-Even": each class's numbers, count and sum, and the
-- class of each number in position order (1 odd, 0 even).
CREATE TABLE OddEven (
  Date TEXT,
  Numbers TEXT,
  OddNumbers TEXT,
  EvenNumbers TEXT,
  OddCount TEXT,
  EvenCount TEXT,
  OddSum TEXT,
  EvenSum TEXT,
  Pattern TEXT
);
