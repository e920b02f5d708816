select case s
case "a"
x = 1
case else
x = 2
end select
